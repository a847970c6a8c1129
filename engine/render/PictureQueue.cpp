/*
 * Moves pictures through two queues: waiting_ holds those still to decode, decoded_ the textures
 * ready for sendDecoded() to upload. With threads, work() carries them across and mutex_ guards
 * both queues and the flags; without, sliceStep() does the same on the calling thread. Both queues
 * hold weak pointers, so queueing a picture does not keep it alive.
 */
#include "engine/render/PictureQueue.h"

#include "engine/core/BackgroundSlices.h"
#include "engine/core/Threads.h"
#include "engine/render/DeferredPicture.h"
#include "engine/render/Texture.h"

namespace eng {

PictureQueue::~PictureQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
  }
  // Joined outside the lock, since the worker needs mutex_ to wake and see stopping_.
  if (worker_.joinable()) worker_.join();
}

void PictureQueue::abandon(std::unique_ptr<PictureQueue> queue) {
  if (!queue) return;
  PictureQueue* q = queue.release();
  {
    std::lock_guard lock(q->mutex_);
    q->stopping_ = true;
    q->waiting_.clear();
    q->changed_.notify_all();
    if (q->busy_) {
      q->abandoned_ = true;
      q->worker_.detach();
      return;
    }
  }
  delete q;  // the worker, if any, is waiting: it sees the stop at once
}

void PictureQueue::add(std::vector<std::weak_ptr<DeferredPicture>> pictures) {
  if (pictures.empty()) return;
  std::lock_guard lock(mutex_);
  for (auto& p : pictures) waiting_.push_back(std::move(p));
  if constexpr (kThreads) {
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    changed_.notify_all();
  } else if (!slices_) {
    slices_ = BackgroundSlices::add([this] { return sliceStep(); });
  }
}

bool PictureQueue::sliceStep() {
  while (!waiting_.empty()) {
    std::shared_ptr<DeferredPicture> next = waiting_.front().lock();
    // An unfinished picture stays at the front, so the next step resumes it.
    if (next && next->decodeStep()) return true;
    if (next) decoded_.push_back(next->owner());
    waiting_.pop_front();  // decoded, decoded meanwhile, or let go of: the next one
    if (next) return !waiting_.empty();
  }
  return false;
}

void PictureQueue::finish() {
  if constexpr (!kThreads)
    while (sliceStep()) {
    }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || (waiting_.empty() && !busy_); });
}

std::size_t PictureQueue::sendDecoded(std::size_t budget, const Send& send) {
  std::size_t sent = 0;
  while (true) {
    std::shared_ptr<Texture> texture;
    {
      std::lock_guard lock(mutex_);
      if (decoded_.empty()) break;
      texture = decoded_.front().lock();
      // Tested before the pop, so a texture that does not fit stays first in line. With a budget
      // of 10 and sizes 16 and 2, the 16 goes alone and the 2 waits.
      if (texture && sent > 0 && sent + texture->memoryBytes() > budget) break;
      decoded_.pop_front();
    }
    if (!texture) continue;
    const std::uint64_t before = Texture::gpuUploadBytes();
    send(*texture);
    sent += static_cast<std::size_t>(Texture::gpuUploadBytes() - before);
  }
  return sent;
}

void PictureQueue::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    std::shared_ptr<DeferredPicture> next = waiting_.front().lock();
    waiting_.pop_front();
    // Set before unlocking: otherwise finish() could see waiting_ empty while the last picture is
    // still being decoded.
    busy_ = true;
    lock.unlock();
    if (next) next->decodeAhead();
    std::weak_ptr<Texture> owner = next ? next->owner() : std::weak_ptr<Texture>();
    next.reset();  // the last holder may be this thread: the picture goes here, outside the lock
    lock.lock();
    if (abandoned_) {
      // Unlocked first, because the delete destroys the mutex that lock refers to.
      lock.unlock();
      delete this;
      return;
    }
    if (!owner.expired()) decoded_.push_back(std::move(owner));
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace eng

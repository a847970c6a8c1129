/*
 * Runs each deferred decode once and hands its result out once. claim() moves the state from
 * Waiting to Decoding under the mutex, and whoever wins it decodes, whole or in pieces, then
 * publishes result and error as Done. take() wins the claim, finishes started pieces or waits,
 * then marks the picture Taken.
 */
#include "engine/render/DeferredPicture.h"

#include "engine/render/Texture.h"

namespace eng {
namespace {

thread_local DeferredPicture::Collect* tCollect = nullptr;

}  // namespace

// Collectors nest: each remembers the one it replaced, so they must end in reverse order on the
// same thread.
DeferredPicture::Collect::Collect() : previous_(tCollect) { tCollect = this; }
DeferredPicture::Collect::~Collect() { tCollect = previous_; }
DeferredPicture::Collect* DeferredPicture::Collect::current() { return tCollect; }

bool DeferredPicture::claim() {
  std::lock_guard lock(mutex_);
  if (state_ != State::Waiting) return false;
  state_ = State::Decoding;
  return true;
}

void DeferredPicture::decode() {
  std::string error;
  // No lock is held while decoding; the claim alone gives this thread read_'s bytes. The file name
  // is copied because file() still returns it.
  Texture::ReadPicture read{read_.file, std::move(read_.bytes), read_.info};
  auto made = Texture::fromRead(std::move(read), error, svgScale_);
  std::lock_guard lock(mutex_);
  result_ = std::move(made);
  error_ = std::move(error);
  state_ = State::Done;
  done_.notify_all();
}

void DeferredPicture::decodeAhead() {
  if (claim()) decode();
}

bool DeferredPicture::decodeStep() {
  if (!pieces_) {
    if (!claim()) return false;
    pieces_ = std::make_unique<Texture::Decode>(Texture::ReadPicture{read_.file, std::move(read_.bytes), read_.info}, svgScale_);
  }
  if (pieces_->step(kStepUnits)) return true;
  std::string error;
  auto made = pieces_->take(error);
  pieces_.reset();
  std::lock_guard lock(mutex_);
  result_ = std::move(made);
  error_ = std::move(error);
  state_ = State::Done;
  done_.notify_all();
  return false;
}

std::shared_ptr<Texture> DeferredPicture::take(std::string& error) {
  if (claim()) decode();
  // Pieces already begun hold the claim, so they must be finished here; otherwise the wait below
  // would have nobody to wake it.
  while (pieces_ && decodeStep()) {
  }
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return state_ == State::Done || state_ == State::Taken; });
  if (state_ == State::Taken) return nullptr;
  state_ = State::Taken;
  error = std::move(error_);
  return std::move(result_);
}

}  // namespace eng

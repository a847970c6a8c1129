#pragma once
// PictureQueue: one worker thread that decodes deferred pictures ahead of their first use, in the order they
// were added (while the splash shows, the menu behind it). A picture nothing holds any more is skipped; one
// that the main thread reached first is not decoded twice. Going away, the queue stops after the picture in
// hand; abandon() does not even wait for that one (at exit: the worker finishes it alone, then frees the
// queue). Everything but the worker's own loop belongs to the thread that owns the queue. In a build without
// threads the pictures are decoded in the frame's background slices (core/BackgroundSlices.h), one piece of
// one picture a step (DeferredPicture::decodeStep).
//
// Sending ahead: the pictures decoded ahead wait (in the order they were decoded) to be sent to the renderer
// before their first draw, a bounded amount a frame (sendDecoded), so that a scene's first showing does not
// send all its big pictures in one frame. The page does this; a build with threads draws from the worker's
// results at first draw as before.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class DeferredPicture;
class Texture;

class PictureQueue {
 public:
  PictureQueue() = default;
  ~PictureQueue();
  PictureQueue(const PictureQueue&) = delete;
  PictureQueue& operator=(const PictureQueue&) = delete;

  // Stops the queue without waiting for the picture in hand: the worker, when it has one, finishes it and
  // then deletes the queue itself; otherwise the queue goes now.
  static void abandon(std::unique_ptr<PictureQueue> queue);

  void add(std::vector<std::weak_ptr<DeferredPicture>> pictures);
  // Waits until every picture added so far has been decoded or skipped (tests).
  void finish();
  // Sends pictures decoded ahead (whose textures still live) through `send` (the renderer's upload), oldest
  // first, while the bytes sent stay within `budget` (Texture::gpuUploadBytes); a picture that would go past it
  // waits for the next call, unless it is the first of this call (a picture bigger than the budget goes alone).
  // A picture already on the renderer sends nothing. Returns the bytes sent. Main thread only.
  using Send = std::function<void(Texture&)>;
  std::size_t sendDecoded(std::size_t budget, const Send& send);

 private:
  void work();
  // Without threads: decodes a piece of the next picture on the main thread; false when none is left.
  bool sliceStep();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::weak_ptr<DeferredPicture>> waiting_;
  std::deque<std::weak_ptr<Texture>> decoded_;  // decoded ahead, not yet sent (sendDecoded)
  bool busy_ = false;
  bool stopping_ = false;
  bool abandoned_ = false;  // the worker owns the queue now and deletes it
  std::thread worker_;
  std::shared_ptr<void> slices_;  // without threads: this queue's place in the background slices
};

}  // namespace eng

#pragma once
// PictureQueue: one worker thread that decodes deferred pictures ahead of their first use, in the order they
// were added (while the splash shows, the menu behind it). A picture nothing holds any more is skipped; one
// that the main thread reached first is not decoded twice. Going away, the queue stops after the picture in
// hand. Everything but the worker's own loop belongs to the thread that owns the queue. In a build without
// threads the pictures are decoded one at a time in the frame's background slices (core/BackgroundSlices.h).
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class DeferredPicture;

class PictureQueue {
 public:
  PictureQueue() = default;
  ~PictureQueue();
  PictureQueue(const PictureQueue&) = delete;
  PictureQueue& operator=(const PictureQueue&) = delete;

  void add(std::vector<std::weak_ptr<DeferredPicture>> pictures);
  // Waits until every picture added so far has been decoded or skipped (tests).
  void finish();

 private:
  void work();
  // Without threads: decodes the next picture on the main thread; false when none is left.
  bool sliceStep();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::weak_ptr<DeferredPicture>> waiting_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
  std::shared_ptr<void> slices_;  // without threads: this queue's place in the background slices
};

}  // namespace eng

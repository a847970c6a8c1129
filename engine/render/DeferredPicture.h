#pragma once
// DeferredPicture: a picture file whose decoding waits until its pixels are first needed. Whichever thread
// asks first decodes it: the main thread when it draws or reads the texture, or the worker of a PictureQueue
// decoding ahead; a second asker waits for the first one's result. The decode itself only reads the file and
// makes new memory, so it may run on any thread. In a build without threads the decoding ahead goes in pieces
// (decodeStep), and whatever asks for the picture before the last piece finishes it at once.
//
// Collect: while one lives on a thread, the sprites loaded on that thread leave their pictures deferred and
// list them in it (the first scene at launch: its first frame decodes only what it shows).
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {


class DeferredPicture {
 public:
  // The file as read (its bytes are kept for the decode, so it is read once); `owner` is the texture that
  // waits for it (a PictureQueue hands it to the renderer once decoded ahead).
  DeferredPicture(Texture::ReadPicture read, float svgScale, std::weak_ptr<Texture> owner = {})
      : read_(std::move(read)), svgScale_(svgScale), owner_(std::move(owner)) {}

  // The decoded picture (nullptr and `error` on failure): decoded here unless another thread has begun, then
  // waited for. Handed out once; later calls return nullptr with an empty error.
  std::shared_ptr<Texture> take(std::string& error);
  // Decodes now unless another thread has begun or finished (the worker).
  void decodeAhead();
  // What one piece of the decoding ahead does (Texture::Decode's units): a full-screen picture goes in about
  // 160 pieces of under half a millisecond each on the desktop (bench/svg_pieces_bench.cpp), a little more in
  // a page.
  static constexpr std::size_t kStepUnits = 60'000;
  // Decodes one piece (kStepUnits) further; true while more is left, false once decoded or when another
  // thread has the decode. Trap: the decode stays with this thread from its first piece on, so only a build
  // without threads (a single one) may call it.
  bool decodeStep();
  const std::string& file() const { return read_.file; }
  const std::weak_ptr<Texture>& owner() const { return owner_; }

  class Collect {
   public:
    Collect();
    ~Collect();
    Collect(const Collect&) = delete;
    Collect& operator=(const Collect&) = delete;
    // The collector of this thread, or nullptr.
    static Collect* current();
    std::vector<std::weak_ptr<DeferredPicture>> pictures;

   private:
    Collect* previous_;
  };

 private:
  enum class State { Waiting, Decoding, Done, Taken };
  // Takes the decode when nobody has; true when this thread must decode.
  bool claim();
  void decode();

  Texture::ReadPicture read_;  // its bytes go to the decode
  std::unique_ptr<Texture::Decode> pieces_;  // a decode under way in pieces
  const float svgScale_;
  const std::weak_ptr<Texture> owner_;
  std::mutex mutex_;
  std::condition_variable done_;
  State state_ = State::Waiting;
  std::shared_ptr<Texture> result_;
  std::string error_;
};

}  // namespace eng

#pragma once
// UiSystem: screen-space canvases, hit tests and the selected control.
namespace eng {

class UiSystem {
 public:
};

}  // namespace eng

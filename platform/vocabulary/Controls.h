#pragma once

#include <memory>
#include <string>
#include <string_view>

// The window system's own: the control behind a handle, and the kinds.
class NativeControl;
class LabelWidget;
class EditWidget;
class ButtonWidget;
class PictureBox;
class TJPEGImage;
struct QtSide;
struct Win32Side;

// What a handler is told it was called by: the control clicked.
class TObject {
 protected:
  TObject() = default;
  ~TObject() = default;
};

// What every control offers the window code: a handle on a control of the
// window system's, living as long as that control.
class TControl : public TObject {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  void Show();
  // A hidden control that held its window's focus (also while another
  // window is active) leaves it to the window itself, not to the next
  // control, so that the next Tab starts from the window.
  void Hide();
  void SetFocus();

 protected:
  explicit TControl(NativeControl& native) : native_(native) {}
  ~TControl() = default;
  NativeControl& Native() const { return native_; }

 private:
  friend struct QtSide;
  friend struct Win32Side;
  NativeControl& native_;
};

// A label that sizes itself to its one-line text, growing to the right,
// whenever its caption or its font is set.
class TLabel : public TControl {
 public:
  explicit TLabel(LabelWidget& label);
  std::string Caption() const;
  void SetCaption(std::string_view caption);
};

// A one-line entry field with no length limit and no case conversion.
class TEdit : public TControl {
 public:
  explicit TEdit(EditWidget& edit);
  std::string Text() const;
};

// A push button, pressed by a click, or by Enter or space while focused.
class TButton : public TControl {
 public:
  explicit TButton(ButtonWidget& button);
};

// A picture box: shows its picture at natural size from its top-left
// corner, clipped to the box; elsewhere the window's colour shows.
class TImage : public TControl {
 public:
  explicit TImage(PictureBox& box);
  void SetPicture(std::unique_ptr<TJPEGImage> picture);
};

/*
 * Turns a layout's text into a window's live controls. The text is parsed and described, with what
 * the window class offers, before the window is touched; then the window's own properties are set,
 * the controls made in the description's order, and the tab order passed on last. A picture is
 * loaded as its box is made, so a fault in one is thrown with the earlier controls already in the
 * window.
 */
#include "FormLoader.h"

#include <memory>
#include <vector>

#include "Graphics.h"
#include "JPEGImage.h"
#include "Layout.h"
#include "PictureBox.h"
#include "Widgets.h"
#include "Win32Side.h"

namespace {

// The controls' ids start above those the dialog manager sends for Enter
// and Escape (IDOK, IDCANCEL).
constexpr int FirstControlId = 100;

// Makes a window's controls from its description, each bound to its member
// and its clicks to its handler, run through `dispatch`.
class Maker {
 public:
  Maker(TForm& form, const PublishedClass& published, const design::Window& design, const std::string& file,
        const Dispatcher& dispatch)
      : form_(form), window_(Win32Side::Of(form)), published_(published), design_(design), file_(file),
        dispatch_(dispatch) {}

  void MakeWindow() {
    const design::Frame& frame = design_.frame;
    window_.SetDesign({frame.left, frame.top, frame.width, frame.height}, design_.caption.value_or(std::string()),
                      design_.color ? ColourByName(*design_.color) : GetSysColor(COLOR_BTNFACE));
    for (const design::Control& control : design_.controls) MakeControl(control);
    // The tab order holds indexes into the design's controls, so it can be resolved only once all
    // are made: {2, 0} gives the third control, then the first.
    std::vector<NativeControl*> order;
    for (std::size_t index : design_.tabOrder) order.push_back(made_[index]);
    window_.SetTabOrder(order);
  }

 private:
  void MakeControl(const design::Control& control) {
    switch (control.kind) {
      case design::ControlKind::Label: {
        auto& label = Make<LabelWidget>(control);
        label.SetCaption(control.text.value_or(std::string()));
        Made(label, control);
        break;
      }
      case design::ControlKind::Button: {
        auto& button = Make<ButtonWidget>(control);
        if (control.text) button.SetCaption(*control.text);
        if (control.onClick) Connect(button, published_.callHandler[*control.onClick]);
        Made(button, control);
        break;
      }
      case design::ControlKind::Edit: {
        auto& edit = Make<EditWidget>(control);
        if (control.text) edit.SetText(*control.text);
        Made(edit, control);
        break;
      }
      case design::ControlKind::Image: {
        auto& box = Make<PictureBox>(control);
        if (control.picture) SetPicture(box, *control.picture);
        Made(box, control);
        break;
      }
    }
  }

  // A control with what every kind is given first: its member in the
  // window class, its place and its font.
  template <class Widget>
  Widget& Make(const design::Control& control) {
    // The id counts the controls finished so far: the first gets 100, the third 102. Made() adds
    // to that count, so each Make() needs its Made() before the next, or ids repeat and the tab
    // order's indexes slip.
    auto widget = std::make_unique<Widget>(window_.Handle(), FirstControlId + static_cast<int>(made_.size()));
    widget->Design(control.place, control.parentFont ? design_.font : control.font);
    published_.setMember[control.member](form_, widget->handle);
    return window_.Add(std::move(widget));
  }

  // What every kind is given last: whether it is shown.
  void Made(NativeControl& widget, const design::Control& control) {
    // Only an explicit false hides; a layout that says nothing leaves the control as it was made.
    if (control.visible && !*control.visible) ShowWindow(widget.Handle(), SW_HIDE);
    made_.push_back(&widget);
  }

  void SetPicture(PictureBox& box, const design::Picture& picture) const {
    try {
      box.SetPicture(TJPEGImage::FromResource(picture.name));
    } catch (const std::exception& error) {
      throw layout::Error(file_, picture.line, error.what());
    }
  }

  void Connect(ButtonWidget& button, void (*handler)(TForm& form, TObject* sender)) {
    // The closure outlives this Maker, so it copies the dispatcher, which is held here only by
    // reference. The sender points into the widget, which stays put on the heap while the window
    // takes over its unique_ptr.
    button.clicked = [&form = form_, handler, dispatch = dispatch_, sender = static_cast<TObject*>(&button.handle)] {
      dispatch([&] { handler(form, sender); });
    };
  }

  TForm& form_;
  Win32Side::FormWindow& window_;
  const PublishedClass& published_;
  const design::Window& design_;
  const std::string& file_;
  const Dispatcher& dispatch_;
  std::vector<NativeControl*> made_;  // by control
};

}  // namespace

void LoadLayout(TForm& form, const PublishedClass& published, std::string_view text, const std::string& file,
                const Dispatcher& dispatch) {
  const design::Window window = design::Describe(layout::Parse(text, file), file, published.offer);
  Maker(form, published, window, file, dispatch).MakeWindow();
}

#include "FormLoader.h"

#include <stdexcept>
#include <vector>

#include "Controls.h"
#include "Forms.h"
#include "Graphics.h"
#include "JPEGImage.h"
#include "Layout.h"
#include "PictureBox.h"
#include "QtSide.h"
#include "Widgets.h"
#include "Window.h"

namespace {

QString FromLayout(const std::string& text) { return QString::fromStdString(text); }

QFont FontOf(const design::Font& designed) {
  QFont font;
  font.setFamilies(FamiliesFor(FromLayout(designed.name)));
  font.setPixelSize(designed.pixelSize);
  // Only what the design sets, so that the rest is still taken from the window.
  if (designed.bold) font.setBold(true);
  if (designed.italic) font.setItalic(true);
  if (designed.underline) font.setUnderline(true);
  if (designed.strikeOut) font.setStrikeOut(true);
  return font;
}

QColor ColourOf(const std::string& name) { return ColorByName(name).value(); }

// A font and the colour of the text drawn in it.
struct TextFont {
  QFont font;
  QColor color;
};

std::optional<TextFont> TextFontOf(const std::optional<design::Font>& designed) {
  if (!designed) return std::nullopt;
  return TextFont{FontOf(*designed), ColourOf(designed->color)};
}

void SetTextFont(QWidget& widget, const TextFont& font) {
  widget.setFont(font.font);
  QPalette palette = widget.palette();
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) palette.setColor(role, font.color);
  widget.setPalette(palette);
}

// Makes a window's controls from its description, each bound to its member
// and its clicks to its handler, run through `dispatch`.
class Maker {
 public:
  Maker(TForm& form, const PublishedClass& published, const design::Window& design, const std::string& file,
        const Dispatcher& dispatch)
      : form_(form), window_(QtSide::Of(form)), published_(published), design_(design), file_(file),
        dispatch_(dispatch) {}

  void MakeWindow() {
    window_.setObjectName(FromLayout(design_.name));
    // First: it may ask for the window's frame, which comes while the rest is made.
    QtSide::SetDesignedFrame(form_, design_.frame);
    if (design_.caption) window_.setWindowTitle(FromLayout(*design_.caption));
    if (design_.color) {
      QPalette palette = window_.palette();
      palette.setColor(QPalette::Window, ColourOf(*design_.color));
      window_.setPalette(palette);
      window_.setAutoFillBackground(true);
    }
    windowFont_ = TextFontOf(design_.font);
    for (const design::Control& control : design_.controls) MakeControl(control);
    // Every control has been given its font already; set before them, the
    // window's own would be loaded and measured in for nothing.
    if (windowFont_) window_.setFont(windowFont_->font);
    for (std::size_t i = 1; i < design_.tabOrder.size(); ++i)
      QWidget::setTabOrder(widgets_[design_.tabOrder[i - 1]], widgets_[design_.tabOrder[i]]);
  }

 private:
  void MakeControl(const design::Control& control) {
    switch (control.kind) {
      case design::ControlKind::Label: {
        auto& label = Make<LabelWidget>(control);
        // Measured in the font it has.
        label.handle.SetCaption(control.text.value_or(std::string()));
        Made(label, control);
        break;
      }
      case design::ControlKind::Button: {
        auto& button = Make<ButtonWidget>(control);
        if (control.text) button.setText(FromLayout(*control.text));
        if (control.onClick) Connect(button, published_.callHandler[*control.onClick]);
        Made(button, control);
        break;
      }
      case design::ControlKind::Edit: {
        auto& edit = Make<EditWidget>(control);
        if (control.text) edit.setText(FromLayout(*control.text));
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

  // A control with what every kind is given first: its name, its member in
  // the window class, its place and its font.
  template <class Widget>
  Widget& Make(const design::Control& control) {
    auto* widget = new Widget(&window_);
    widget->setObjectName(FromLayout(control.name));
    published_.setMember[control.member](form_, widget->handle);
    const auto& place = control.place;
    widget->setGeometry(place.left, place.top, place.width, place.height);
    const std::optional<TextFont> own = control.parentFont ? std::nullopt : TextFontOf(control.font);
    if (const auto& font = control.parentFont ? windowFont_ : own) SetTextFont(*widget, *font);
    return *widget;
  }

  // What every kind is given last: whether it is shown.
  void Made(QWidget& widget, const design::Control& control) {
    if (control.visible) widget.setVisible(*control.visible);
    widgets_.push_back(&widget);
  }

  void SetPicture(PictureBox& box, const design::Picture& picture) const {
    try {
      box.SetPicture(TJPEGImage::FromResource(FromLayout(picture.name)));
    } catch (const std::exception& error) {
      throw layout::Error(file_, picture.line, error.what());
    }
  }

  // Calls the handler, which takes the control clicked, on every click of
  // the button.
  void Connect(ButtonWidget& button, void (*handler)(TForm& form, TObject* sender)) {
    QObject::connect(&button, &QPushButton::clicked, &window_,
                     [&form = form_, handler, dispatch = dispatch_, sender = static_cast<TObject*>(&button.handle)] {
                       dispatch([&] { handler(form, sender); });
                     });
  }

  TForm& form_;
  QWidget& window_;
  const PublishedClass& published_;
  const design::Window& design_;
  const std::string& file_;
  const Dispatcher& dispatch_;
  std::optional<TextFont> windowFont_;
  std::vector<QWidget*> widgets_;  // by control
};

}  // namespace

void LoadLayout(TForm& form, const PublishedClass& published, std::string_view text, const std::string& file,
                const Dispatcher& dispatch) {
  const design::Window window = design::Describe(layout::Parse(text, file), file, published.offer);
  Maker(form, published, window, file, dispatch).MakeWindow();
}

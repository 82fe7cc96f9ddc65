// The reference for the steps on X: a plain Qt Widgets quiz with the
// program's windows, read from the same layout files. Labels, buttons,
// entry fields and pictures stand at the layouts' places in their fonts
// and colours; each window's frame is the layout's size. Every window
// after the first is made hidden at the first idle moment after the first
// window's paint, and shown on the click; its picture is decoded when it
// is shown, and drawn at its natural size within the picture's box.
// "Kész" brings up a message box. With --no-shaping, its text is laid out
// without OpenType shaping, as the program's own is (its application font
// prefers no shaping).
//
//   reference_quiz [--no-shaping] PICTURES START.layout QUESTION.layout... RESULT.layout

#include <QApplication>
#include <QFont>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Graphics.h"
#include "layout_facts.h"

namespace {

using layout_facts::Integer;

QString FromLayout(const std::string& text) { return QString::fromStdString(text); }

QFont FontOf(const layout::Object& object, const QFont& inherited) {
  const layout::Value* name = layout_facts::Find(object, "Font.Name");
  if (!name) return inherited;
  QFont font(FromLayout(name->text));
  font.setPixelSize(std::abs(Integer(object, "Font.Height", -11)));
  if (const layout::Value* style = layout_facts::Find(object, "Font.Style")) {
    for (const std::string& item : style->items) {
      if (item == "fsBold") font.setBold(true);
      if (item == "fsItalic") font.setItalic(true);
    }
  }
  return font;
}

std::optional<QColor> ColourOf(const layout::Object& object, std::string_view property) {
  const std::string name = layout_facts::Text(object, property);
  return name.empty() ? std::nullopt : ColorByName(name);
}

// The object's background and text colours, where its layout gives them,
// over those it inherits.
void SetColours(QWidget& widget, const layout::Object& object) {
  const auto background = ColourOf(object, "Color");
  const auto text = ColourOf(object, "Font.Color");
  if (!background && !text) return;
  QPalette palette = widget.palette();
  if (background) palette.setColor(QPalette::Window, *background);
  if (text)
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) palette.setColor(role, *text);
  widget.setPalette(palette);
}

// One window with its controls, named as in the layout.
class Form : public QWidget {
 public:
  Form(const layout::Object& layout, const QString& pictures) {
    setWindowTitle(FromLayout(layout_facts::Text(layout, "Caption")));
    setFont(FontOf(layout, font()));
    SetColours(*this, layout);
    for (const layout::Object& control : layout.children) {
      QWidget* widget = nullptr;
      const QString caption = FromLayout(layout_facts::Text(control, "Caption"));
      if (control.className == "TButton") widget = new QPushButton(caption, this);
      if (control.className == "TLabel") widget = new QLabel(caption, this);
      if (control.className == "TEdit") widget = new QLineEdit(this);
      if (control.className == "TImage") {
        widget = picture_ = new QLabel(this);
        picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picturePath_ = pictures + "/" + FromLayout(layout_facts::Text(control, "Picture"));
      }
      if (!widget) continue;
      widget->setObjectName(FromLayout(control.name));
      widget->setFont(FontOf(control, font()));
      SetColours(*widget, control);
      widget->setGeometry(Integer(control, "Left"), Integer(control, "Top"), Integer(control, "Width"),
                          Integer(control, "Height"));
      if (control.className == "TLabel") widget->adjustSize();
      widget->setVisible(layout_facts::Text(control, "Visible") != "False");
    }
  }

  // At the designed place and size, frame included, taking the frame the
  // window manager put around `framed` for this window's.
  void Place(const layout::Object& layout, const QWidget& framed) {
    const QSize frame = framed.frameGeometry().size() - framed.size();
    move(Integer(layout, "Left"), Integer(layout, "Top"));
    resize(Integer(layout, "Width") - frame.width(), Integer(layout, "Height") - frame.height());
  }

  template <class Control>
  Control* Child(const char* name) {
    return findChild<Control*>(name);
  }

  // Called, once, at the first idle moment after the first paint.
  std::function<void()> painted;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (painted) QTimer::singleShot(0, this, std::exchange(painted, nullptr));
  }

  void showEvent(QShowEvent* event) override {
    if (picture_) picture_->setPixmap(QPixmap::fromImage(QImageReader(picturePath_).read()));
    QWidget::showEvent(event);
  }

 private:
  QLabel* picture_ = nullptr;
  QString picturePath_;
};

void ShowNext(Form& current, Form& next) {
  current.hide();
  next.show();
  if (auto* entry = next.findChild<QLineEdit*>()) entry->setFocus();
  if (auto* score = next.Child<QLabel>("Label2")) score->setText("0");
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME")) QGuiApplication::setDesktopSettingsAware(false);
  QApplication application(argc, argv);
  const bool noShaping = argc > 1 && std::strcmp(argv[1], "--no-shaping") == 0;
  const int first = noShaping ? 2 : 1;
  if (argc < first + 4) {
    std::fprintf(stderr,
                 "usage: reference_quiz [--no-shaping] PICTURES START.layout QUESTION.layout... RESULT.layout\n");
    return 2;
  }
  if (noShaping) {
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QGuiApplication::setFont(font);
  }
  const QString pictures = QString::fromLocal8Bit(argv[first]);
  QFont::insertSubstitutions("Bookman Old Style", {"URW Bookman", "URW Bookman L"});
  QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans", "Liberation Sans"});

  std::vector<layout::Object> layouts;
  for (int file = first + 1; file < argc; ++file) layouts.push_back(layout_facts::Read(argv[file]));
  std::vector<std::unique_ptr<Form>> forms;
  forms.push_back(std::make_unique<Form>(layouts.front(), QString()));
  forms.front()->Place(layouts.front(), *forms.front());
  forms.front()->show();

  forms.front()->painted = [&] {
    for (std::size_t index = 1; index < layouts.size(); ++index) {
      forms.push_back(std::make_unique<Form>(layouts[index], pictures));
      forms.back()->Place(layouts[index], *forms.front());
      forms.back()->winId();
    }
    for (std::size_t index = 0; index + 1 < forms.size(); ++index) {
      Form* form = forms[index].get();
      Form* next = forms[index + 1].get();
      auto* check = form->Child<QPushButton>("Button1");
      auto* advance = form->Child<QPushButton>("Button2");
      if (advance) {
        QObject::connect(check, &QPushButton::clicked, [form, check, advance] {
          QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), "nem jó válasz",
                          QMessageBox::Ok);
          box.exec();
          check->hide();
          advance->show();
          form->Child<QLabel>("Label2")->setText("0");
        });
      }
      // The start window's button leads on at once, a question's after its verdict.
      QObject::connect(advance ? advance : check, &QPushButton::clicked, [form, next] { ShowNext(*form, *next); });
    }
    Form& result = *forms.back();
    QObject::connect(result.Child<QPushButton>("Button1"), &QPushButton::clicked, qApp, &QCoreApplication::quit);
    result.Child<QLabel>("Label4")->setText("Ez elég gyenge eredmény!");
  };
  return application.exec();
}

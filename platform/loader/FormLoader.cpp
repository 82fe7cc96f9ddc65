#include "FormLoader.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "Controls.h"
#include "Forms.h"
#include "Graphics.h"
#include "JPEGImage.h"
#include "Layout.h"
#include "PictureBox.h"
#include "QtSide.h"
#include "Widgets.h"

namespace {

using layout::Object;
using layout::Property;
using layout::Value;

const std::set<std::string, std::less<>> FontProperties{"Font.Charset", "Font.Color", "Font.Height", "Font.Name",
                                                        "Font.Style"};
const std::set<std::string, std::less<>> PlaceProperties{"Left", "Top", "Width", "Height"};
const std::set<std::string, std::less<>> ControlProperties{"Visible", "TabOrder", "ParentFont"};

// The properties of one object, checked against what its class accepts.
class Properties {
 public:
  Properties(const Object& object, const std::string& file, const std::set<std::string, std::less<>>& own)
      : object_(object), file_(file) {
    for (const Property& property : object.properties) {
      const std::string& name = property.name;
      if (!own.contains(name) && !FontProperties.contains(name) && !PlaceProperties.contains(name))
        Fail(property, "unknown property " + name + " of " + object.className);
      if (!byName_.emplace(name, &property).second) Fail(property, name + " is given twice");
    }
  }

  [[noreturn]] void Fail(const Property& property, const std::string& what) const {
    throw layout::Error(file_, property.line, what);
  }
  [[noreturn]] void Fail(const std::string& what) const { throw layout::Error(file_, object_.line, what); }

  const Property* Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }

  const Property& Of(std::string_view name, Value::Kind kind, const char* expected) const {
    const Property* property = Find(name);
    if (property->value.kind != kind) Fail(*property, property->name + ": " + expected + " expected");
    return *property;
  }

  std::optional<std::int32_t> Integer(std::string_view name) const {
    if (!Find(name)) return std::nullopt;
    return Of(name, Value::Kind::Integer, "a whole number").value.integer;
  }

  std::optional<QString> Text(std::string_view name) const {
    if (!Find(name)) return std::nullopt;
    return QString::fromStdString(Of(name, Value::Kind::String, "a quoted text").value.text);
  }

  std::optional<std::string> Identifier(std::string_view name) const {
    if (!Find(name)) return std::nullopt;
    return Of(name, Value::Kind::Identifier, "a name").value.text;
  }

  std::optional<bool> Boolean(std::string_view name) const {
    const auto word = Identifier(name);
    if (!word) return std::nullopt;
    if (*word != "True" && *word != "False") Fail(*Find(name), std::string(name) + ": True or False expected");
    return *word == "True";
  }

  std::optional<QColor> Color(std::string_view name) const {
    const auto word = Identifier(name);
    if (!word) return std::nullopt;
    const auto color = ColorByName(*word);
    if (!color) Fail(*Find(name), "unknown colour " + *word);
    return color;
  }

  QRect Place() const {
    // Far beyond any screen, and small enough that QRect cannot overflow.
    constexpr std::int32_t Limit = 1 << 20;
    for (const auto& name : PlaceProperties) {
      if (!Find(name)) Fail(object_.name + " has no " + name);
      if (const std::int32_t value = *Integer(name); value < -Limit || value > Limit)
        Fail(*Find(name), name + ": a number from -1048576 to 1048576 expected");
    }
    return {*Integer("Left"), *Integer("Top"), *Integer("Width"), *Integer("Height")};
  }

  // The font and its colour, where the object gives a font of its own.
  struct Font {
    QFont font;
    QColor color;
  };
  std::optional<Font> OwnFont() const {
    if (std::none_of(FontProperties.begin(), FontProperties.end(), [this](auto& n) { return Find(n); }))
      return std::nullopt;
    for (const auto& name : FontProperties)
      if (!Find(name)) Fail(object_.name + " has no " + name);
    Font result;
    result.font.setFamilies(FamiliesFor(*Text("Font.Name")));
    const std::int32_t height = *Integer("Font.Height");
    if (height >= 0 || height < -1000) Fail(*Find("Font.Height"), "Font.Height: a negative character height expected");
    result.font.setPixelSize(-height);
    const Property& style = Of("Font.Style", Value::Kind::Set, "a set of styles");
    for (const std::string& item : style.value.items) {
      if (item == "fsBold")
        result.font.setBold(true);
      else if (item == "fsItalic")
        result.font.setItalic(true);
      else if (item == "fsUnderline")
        result.font.setUnderline(true);
      else if (item == "fsStrikeOut")
        result.font.setStrikeOut(true);
      else
        Fail(style, "unknown font style " + item);
    }
    result.color = *Color("Font.Color");
    // Qt draws all text in Unicode: the character set only has to be known.
    const std::string charset = *Identifier("Font.Charset");
    if (charset != "DEFAULT_CHARSET" && charset != "EASTEUROPE_CHARSET" && charset != "ANSI_CHARSET")
      Fail(*Find("Font.Charset"), "unknown character set " + charset);
    return result;
  }

 private:
  const Object& object_;
  const std::string& file_;
  std::map<std::string, const Property*, std::less<>> byName_;
};

// The window that controls are made in, and how its handlers are run.
struct Owner {
  TForm& form;
  const Dispatcher& dispatch;
};

void SetTextColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) palette.setColor(role, color);
  widget.setPalette(palette);
}

// Calls the window class's handler `handler`(TObject* Sender) on every
// click of the button.
void Connect(const Properties& properties, ButtonWidget& button, const Owner& owner, const std::string& handler) {
  TForm& form = owner.form;
  const QMetaObject* meta = form.metaObject();
  QMetaMethod method;
  for (int i = TForm::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
    if (meta->method(i).name() == handler.c_str() && meta->method(i).parameterTypes() == QList<QByteArray>{"TObject*"})
      method = meta->method(i);
  if (!method.isValid())
    properties.Fail(*properties.Find("OnClick"),
                    std::string(meta->className()) + " has no handler " + handler + "(TObject* Sender)");
  QObject::connect(&button, &QPushButton::clicked, &form,
                   [&form, method, dispatch = owner.dispatch, sender = static_cast<TObject*>(&button.handle)] {
                     dispatch([&] {
                       if (!method.invoke(&form, Qt::DirectConnection, Q_ARG(TObject*, sender)))
                         throw std::logic_error("the handler " + method.name().toStdString() + " cannot be called");
                     });
                   });
}

// A control made from its layout: its widget, and the handle that the
// window class's member of its name is set to.
struct Control {
  QWidget* widget;
  QVariant handle;
};

// What every control is given as soon as it is made: its name, its member
// in the window class, its place and its font.
using CommonProperties = std::function<void(const Control&)>;

// Each kind of control: made in its window, given the common properties,
// then its own: a label measures its caption in the font it has.
template <class Widget, void (*SetOwn)(const Properties&, Widget&, const Owner&)>
Control Make(const Properties& properties, const Owner& owner, const CommonProperties& common) {
  auto* widget = new Widget(&QtSide::Of(owner.form));
  const Control control{widget, QVariant::fromValue(&widget->handle)};
  common(control);
  SetOwn(properties, *widget, owner);
  return control;
}

void SetLabel(const Properties& properties, LabelWidget& label, const Owner&) {
  label.handle.SetCaption(properties.Text("Caption").value_or(QString()).toStdString());
}

void SetButton(const Properties& properties, ButtonWidget& button, const Owner& owner) {
  if (auto caption = properties.Text("Caption")) button.setText(*caption);
  if (auto handler = properties.Identifier("OnClick")) Connect(properties, button, owner, *handler);
}

void SetEdit(const Properties& properties, EditWidget& edit, const Owner&) {
  if (auto text = properties.Text("Text")) edit.setText(*text);
}

void SetImage(const Properties& properties, PictureBox& box, const Owner&) {
  if (auto picture = properties.Text("Picture")) {
    try {
      box.SetPicture(TJPEGImage::FromResource(*picture));
    } catch (const std::exception& error) {
      properties.Fail(*properties.Find("Picture"), error.what());
    }
  }
}

struct ControlKind {
  std::string_view className;
  Control (*make)(const Properties& properties, const Owner& owner, const CommonProperties& common);
  std::set<std::string, std::less<>> properties;  // besides the place, the font and ControlProperties
};

const ControlKind ControlKinds[] = {
    {"TLabel", Make<LabelWidget, SetLabel>, {"Caption"}},
    {"TButton", Make<ButtonWidget, SetButton>, {"Caption", "OnClick"}},
    {"TEdit", Make<EditWidget, SetEdit>, {"Text"}},
    {"TImage", Make<PictureBox, SetImage>, {"Picture"}},
};

struct Binder {
  Owner owner;
  QWidget& window;
  const std::string& file;
  std::optional<Properties::Font> formFont;
  std::vector<std::pair<std::int32_t, QWidget*>> tabOrder;
  std::set<std::string> bound;

  void LoadForm(const Object& top) {
    const Properties properties(top, file, {"Caption", "Color", "PixelsPerInch", "TextHeight"});
    const std::string className = owner.form.metaObject()->className();
    if (top.className != className) properties.Fail("this layout is of " + top.className + ", not of " + className);
    window.setObjectName(QString::fromStdString(top.name));
    owner.form.SetDesignedFrame(properties.Place());
    if (auto caption = properties.Text("Caption")) window.setWindowTitle(*caption);
    if (auto color = properties.Color("Color")) {
      QPalette palette = window.palette();
      palette.setColor(QPalette::Window, *color);
      window.setPalette(palette);
      window.setAutoFillBackground(true);
    }
    // Fonts are set in pixels, so the design's scale needs no conversion.
    for (const char* scale : {"PixelsPerInch", "TextHeight"})
      if (auto value = properties.Integer(scale); value && *value <= 0)
        properties.Fail(*properties.Find(scale), std::string(scale) + ": a positive number expected");
    formFont = properties.OwnFont();

    for (const Object& child : top.children) LoadControl(child);
    // Every control has been given its font already; set before them, the
    // window's own would be loaded and measured in for nothing.
    if (formFont) window.setFont(formFont->font);
    CheckEveryMemberBound(top);
    SetTabOrder();
  }

  void LoadControl(const Object& object) {
    if (!object.children.empty()) throw layout::Error(file, object.children.front().line, "a control holds no objects");
    const auto kind = std::find_if(std::begin(ControlKinds), std::end(ControlKinds),
                                   [&](const ControlKind& k) { return k.className == object.className; });
    if (kind == std::end(ControlKinds))
      throw layout::Error(file, object.line, "unknown control class " + object.className);
    auto own = kind->properties;
    own.insert(ControlProperties.begin(), ControlProperties.end());
    const Properties properties(object, file, own);
    const Control control = kind->make(properties, owner, [&](const Control& made) {
      made.widget->setObjectName(QString::fromStdString(object.name));
      Bind(object, properties, made.handle);
      made.widget->setGeometry(properties.Place());
      ApplyFont(properties, *made.widget);
    });
    if (auto visible = properties.Boolean("Visible")) control.widget->setVisible(*visible);
    if (auto order = properties.Integer("TabOrder")) {
      if (control.widget->focusPolicy() == Qt::NoFocus)
        properties.Fail(*properties.Find("TabOrder"), object.name + " takes no focus");
      tabOrder.emplace_back(*order, control.widget);
    } else if (control.widget->focusPolicy() != Qt::NoFocus) {
      tabOrder.emplace_back(std::numeric_limits<std::int32_t>::max(), control.widget);
    }
  }

  void ApplyFont(const Properties& properties, QWidget& control) const {
    const auto own = properties.OwnFont();
    const auto parentFont = properties.Boolean("ParentFont").value_or(!own);
    const auto& font = parentFont ? formFont : own;
    if (!font) return;
    control.setFont(font->font);
    SetTextColor(control, font->color);
  }

  // Sets the window class's member of the control's name to its handle.
  void Bind(const Object& object, const Properties& properties, const QVariant& handle) {
    const QMetaObject* meta = owner.form.metaObject();
    const int index = meta->indexOfProperty(object.name.c_str());
    if (index < TForm::staticMetaObject.propertyCount())
      properties.Fail(std::string(meta->className()) + " has no control named " + object.name);
    if (!bound.insert(object.name).second) properties.Fail(object.name + " is laid out twice");
    const QMetaProperty member = meta->property(index);
    if (member.metaType() != handle.metaType())
      properties.Fail(object.name + " is a " + member.typeName() + " in " + meta->className() + ", not a " +
                      object.className);
    member.write(&owner.form, handle);
  }

  void CheckEveryMemberBound(const Object& top) const {
    const QMetaObject* meta = owner.form.metaObject();
    for (int i = TForm::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
      if (!bound.contains(meta->property(i).name()))
        throw layout::Error(file, top.line, std::string(meta->className()) + "'s control " +
                                                meta->property(i).name() + " is not in the layout");
  }

  void SetTabOrder() {
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  }
};

}  // namespace

void LoadLayout(TForm& form, std::string_view text, const std::string& file, const Dispatcher& dispatch) {
  Binder{{form, dispatch}, QtSide::Of(form), file, std::nullopt, {}, {}}.LoadForm(layout::Parse(text, file));
}

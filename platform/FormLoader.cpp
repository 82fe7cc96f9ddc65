/*
 * Builds a window from the text of its layout. The parsed tree goes to Binder, which sets up the
 * form from the top object, then makes a widget for each child, stores it in the form's member of
 * the same name through Qt's meta-object system and connects its click handler. Properties checks
 * an object's property names before values are read from it. The tab order is set last, once all
 * the controls exist. Faults found on the way are thrown as layout::Error with the file and a
 * line, and can leave the form partly built.
 */
#include "FormLoader.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "Application.h"
#include "Controls.h"
#include "Forms.h"
#include "Graphics.h"
#include "Layout.h"
#include "Picture.h"

namespace {

using layout::Object;
using layout::Property;
using layout::Value;

// A font is given whole or not at all: OwnFont refuses an object that has only some of these.
const std::set<std::string, std::less<>> FontProperties{"Font.Charset", "Font.Color", "Font.Height", "Font.Name",
                                                        "Font.Style"};
// Place demands all four, of the form as well as of its controls.
const std::set<std::string, std::less<>> PlaceProperties{"Left", "Top", "Width", "Height"};

// The properties of one object, checked against what its class accepts.
class Properties {
 public:
  // The object and the file name are kept by reference and must outlive this. The set of the
  // class's own names is read only during construction, so a temporary will do.
  Properties(const Object& object, const std::string& file, const std::set<std::string, std::less<>>& own)
      : object_(object), file_(file) {
    for (const Property& property : object.properties) {
      const std::string& name = property.name;
      if (!own.contains(name) && !FontProperties.contains(name) && !PlaceProperties.contains(name))
        Fail(property, "unknown property " + name + " of " + object.className);
      // emplace keeps the first entry and reports the clash, so the fault carries the line of the
      // repeated property.
      if (!byName_.emplace(name, &property).second) Fail(property, name + " is given twice");
    }
  }

  [[noreturn]] void Fail(const Property& property, const std::string& what) const {
    throw layout::Error(file_, property.line, what);
  }
  // For faults with no property to point at, such as a missing one: the object's own line is
  // given.
  [[noreturn]] void Fail(const std::string& what) const { throw layout::Error(file_, object_.line, what); }

  const Property* Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }

  // The property must be present, so callers look it up first. A value of the wrong kind is a
  // fault at the property's line.
  const Property& Of(std::string_view name, Value::Kind kind, const char* expected) const {
    const Property* property = Find(name);
    if (property->value.kind != kind) Fail(*property, property->name + ": " + expected + " expected");
    return *property;
  }

  // An empty result means that the property is absent; a value of another kind throws. Callers can
  // therefore supply a default without hiding a mistake. Text, Identifier, Boolean and Color keep
  // to the same rule.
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
    // The case of the letters counts: true is refused.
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
      // This comes before the value is read, because Integer is empty for a missing property. Both
      // limits are themselves allowed: 1048576 passes and 1048577 does not.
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
    // With none of the names given, the object has no font of its own; from the first one on, all
    // are required.
    if (std::none_of(FontProperties.begin(), FontProperties.end(), [this](auto& n) { return Find(n); }))
      return std::nullopt;
    for (const auto& name : FontProperties)
      if (!Find(name)) Fail(object_.name + " has no " + name);
    Font result;
    result.font.setFamily(*Text("Font.Name"));
    const std::int32_t height = *Integer("Font.Height");
    if (height >= 0 || height < -1000) Fail(*Find("Font.Height"), "Font.Height: a negative character height expected");
    // The sign is dropped to get pixels: a height of -13 gives a 13-pixel font. The check above
    // leaves -1 to -1000, so the size is always positive.
    result.font.setPixelSize(-height);
    const Property& style = Of("Font.Style", Value::Kind::Set, "a set of styles");
    // Styles add up, and an empty set leaves the font plain.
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
  // Points into the object's own property list, which must not change while this is in use.
  std::map<std::string, const Property*, std::less<>> byName_;
};

void SetTextColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  // Labels, buttons and entry fields draw their text with different palette roles. Setting all
  // three spares the caller from asking which kind of widget it has.
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) palette.setColor(role, color);
  widget.setPalette(palette);
}

struct Binder {
  TForm& form;
  const std::string& file;
  // Empty when the form gives no font; controls that follow the form then keep the font they have.
  std::optional<Properties::Font> formFont;
  // Collected while the controls are loaded and sorted by SetTabOrder at the end.
  std::vector<std::pair<std::int32_t, QWidget*>> tabOrder;
  // Names of the controls stored so far, to catch one laid out twice and, at the end, one left
  // out.
  std::set<std::string> bound;

  void LoadForm(const Object& top) {
    const Properties properties(top, file, {"Caption", "Color", "PixelsPerInch", "TextHeight"});
    const std::string className = form.metaObject()->className();
    // The class must match exactly, since the controls are bound to the members of this very
    // class.
    if (top.className != className) properties.Fail("this layout is of " + top.className + ", not of " + className);
    form.setObjectName(QString::fromStdString(top.name));
    form.SetDesignedFrame(properties.Place());
    if (auto caption = properties.Text("Caption")) form.setWindowTitle(*caption);
    if (auto color = properties.Color("Color")) {
      QPalette palette = form.palette();
      palette.setColor(QPalette::Window, *color);
      form.setPalette(palette);
      form.setAutoFillBackground(true);
    }
    // Fonts are set in pixels, so the design's scale needs no conversion.
    for (const char* scale : {"PixelsPerInch", "TextHeight"})
      if (auto value = properties.Integer(scale); value && *value <= 0)
        properties.Fail(*properties.Find(scale), std::string(scale) + ": a positive number expected");
    // Read before the children, because ApplyFont falls back on it for each control.
    formFont = properties.OwnFont();
    if (formFont) form.setFont(formFont->font);

    for (const Object& child : top.children) LoadControl(child);
    CheckEveryMemberBound(top);
    SetTabOrder();
  }

  void LoadControl(const Object& object) {
    if (!object.children.empty()) throw layout::Error(file, object.children.front().line, "a control holds no objects");
    // What is added here for each class decides which properties pass the check, and the casts
    // further down rely on that: Text is accepted only for a TEdit, OnClick only for a TButton,
    // Picture only for a TImage.
    std::set<std::string, std::less<>> own{"Visible", "TabOrder", "ParentFont"};
    QWidget* control = nullptr;
    if (object.className == "TLabel") {
      control = new TLabel;
      own.insert("Caption");
    } else if (object.className == "TButton") {
      control = new TButton;
      own.insert({"Caption", "OnClick"});
    } else if (object.className == "TEdit") {
      control = new TEdit;
      own.insert("Text");
    } else if (object.className == "TImage") {
      control = new TImage;
      own.insert("Picture");
    } else {
      throw layout::Error(file, object.line, "unknown control class " + object.className);
    }
    // The form owns the control from here on, so a fault thrown below does not leak it.
    control->setParent(&form);
    control->setObjectName(QString::fromStdString(object.name));
    const Properties properties(object, file, own);
    Bind(object, properties, control);

    // The place comes before the caption. A label keeps the position but takes its size from its
    // text, whatever width and height the layout gives.
    control->setGeometry(properties.Place());
    ApplyFont(properties, *control);
    if (auto caption = properties.Text("Caption")) {
      // Only labels and buttons accept a Caption, so what is not a label is a button.
      if (auto* label = qobject_cast<TLabel*>(control))
        label->SetCaption(caption->toStdString());
      else
        static_cast<TButton*>(control)->setText(*caption);
    }
    if (auto text = properties.Text("Text")) static_cast<TEdit*>(control)->setText(*text);
    if (auto visible = properties.Boolean("Visible")) control->setVisible(*visible);
    if (auto order = properties.Integer("TabOrder")) {
      if (control->focusPolicy() == Qt::NoFocus) properties.Fail(*properties.Find("TabOrder"), object.name + " takes no focus");
      tabOrder.emplace_back(*order, control);
    } else if (control->focusPolicy() != Qt::NoFocus) {
      // A control that takes focus but has no TabOrder goes after the numbered ones.
      tabOrder.emplace_back(std::numeric_limits<std::int32_t>::max(), control);
    }
    if (auto handler = properties.Identifier("OnClick")) Connect(properties, *static_cast<TButton*>(control), *handler);
    if (auto picture = properties.Text("Picture")) LoadPicture(properties, *static_cast<TImage*>(control), *picture);
  }

  void ApplyFont(const Properties& properties, QWidget& control) const {
    const auto own = properties.OwnFont();
    // An explicit ParentFont wins, even over a font given in the same object. Without it, the
    // control uses its own font if it has one and the form's otherwise.
    const auto parentFont = properties.Boolean("ParentFont").value_or(!own);
    const auto& font = parentFont ? formFont : own;
    if (!font) return;
    control.setFont(font->font);
    // A QFont holds no colour, so the colour goes through the palette.
    SetTextColor(control, font->color);
  }

  // Stores the control in the window class's member of the same name.
  void Bind(const Object& object, const Properties& properties, QWidget* control) {
    const QMetaObject* meta = form.metaObject();
    const int index = meta->indexOfProperty(object.name.c_str());
    // An unknown name gives -1, and a property inherited from TForm or its bases an index below
    // TForm's count. One comparison refuses both, so a layout cannot write to a built-in property
    // such as objectName.
    if (index < TForm::staticMetaObject.propertyCount())
      properties.Fail(std::string(meta->className()) + " has no control named " + object.name);
    if (!bound.insert(object.name).second) properties.Fail(object.name + " is laid out twice");
    const QMetaProperty member = meta->property(index);
    // Null when the member is not a pointer to a QObject class.
    const QMetaObject* memberClass = member.metaType().metaObject();
    if (!memberClass || !control->metaObject()->inherits(memberClass))
      properties.Fail(object.name + " is a " + member.typeName() + " in " + meta->className() + ", not a " +
                      object.className);
    // The variant copies the pointer from this address as a value of the member's own type. The
    // inheritance check above has to come first, as nothing in the copy itself compares the
    // classes.
    QObject* pointer = control;
    member.write(&form, QVariant(member.metaType(), &pointer));
  }

  // Together with Bind this makes the match complete: each control in the layout has a member, and
  // each property the window class adds has been given its control.
  void CheckEveryMemberBound(const Object& top) const {
    const QMetaObject* meta = form.metaObject();
    for (int i = TForm::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
      if (!bound.contains(meta->property(i).name()))
        throw layout::Error(file, top.line, std::string(meta->className()) + "'s control " +
                                                meta->property(i).name() + " is not in the layout");
  }

  void Connect(const Properties& properties, TButton& button, const std::string& handler) const {
    const QMetaObject* meta = form.metaObject();
    int index = -1;
    for (int i = TForm::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
      const QMetaMethod method = meta->method(i);
      // The parameter type is compared as text, in the spelling the window class declares, so a
      // handler written with QObject* is not found although the types are the same.
      if (method.name() == handler.c_str() && method.parameterCount() == 1 &&
          method.parameterTypes().front() == "TObject*")
        index = i;
    }
    if (index < 0)
      properties.Fail(*properties.Find("OnClick"),
                      std::string(meta->className()) + " has no handler " + handler + "(TObject* Sender)");
    TForm* target = &form;
    // The handler runs long after this Binder is gone, so the lambda copies the pointers and the
    // index. Naming the form as context ends the connection when the form is destroyed.
    QObject::connect(&button, &QPushButton::clicked, target, [target, index, sender = &button] {
      // Dispatch catches what the handler throws, which must not travel through Qt's event loop.
      Application->Dispatch([&] {
        TObject* argument = sender;
        // The first slot is for a return value, which is not wanted; the others hold the addresses
        // of the arguments.
        void* arguments[] = {nullptr, &argument};
        QMetaObject::metacall(target, QMetaObject::InvokeMetaMethod, index, arguments);
      });
    });
  }

  void LoadPicture(const Properties& properties, TImage& image, const QString& name) const {
    try {
      image.SetPicture(TJPEGImage::FromResource(name));
    } catch (const std::exception& error) {
      // Rethrown as a layout fault, so that the message gains the file and the line of the Picture
      // property.
      properties.Fail(*properties.Find("Picture"), error.what());
    }
  }

  void SetTabOrder() {
    // The sort is stable, so equal numbers keep the order of the layout: controls given 2,
    // nothing, 0 and nothing are visited as 0, 2 and then the two unnumbered ones as they stand in
    // the file.
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each call links one neighbour to the next, so the pairs must be taken from front to back to
    // form one chain.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  }
};

}  // namespace

void LoadLayout(TForm& form, std::string_view text, const std::string& file) {
  // The parsed tree is a temporary that lasts until LoadForm returns, which covers the references
  // and pointers held into it.
  Binder{form, file, std::nullopt, {}, {}}.LoadForm(layout::Parse(text, file));
}

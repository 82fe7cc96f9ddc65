#pragma once

#include "NotForWindowUnits.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Controls.h"
#include "Window.h"

// A child window of a form's, behind a control handle: placed and given
// its font, both scaled to the window's dots per inch, and its text's
// colour. Destroyed with its window.
class NativeControl {
 public:
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;
  virtual ~NativeControl();

  HWND Handle() const { return handle_; }
  COLORREF TextColour() const { return textColour_; }

  // The designed place and font (the window's, or its own).
  void Design(const design::Frame& place, const std::optional<design::Font>& font);
  // Places it and makes its font for `dpi` dots per inch.
  virtual void Scale(unsigned dpi);
  // Hidden by the program.
  virtual void Hidden() {}

  // The control behind a child window of a form, or null.
  static NativeControl* Behind(HWND child);

 protected:
  // A child of `parent` of the window class `windowClass`.
  NativeControl(HWND parent, int id, const wchar_t* windowClass, DWORD style, DWORD extendedStyle = 0);
  HFONT Font() const { return font_; }
  unsigned Dpi() const { return dpi_; }
  const design::Frame& Place() const { return place_; }

 private:
  HWND handle_;
  design::Frame place_;
  std::optional<design::Font> designedFont_;
  HFONT font_ = nullptr;
  COLORREF textColour_ = 0;
  unsigned dpi_ = 96;
};

// A STATIC label, sized to its one-line text in its font.
class LabelWidget : public NativeControl {
 public:
  LabelWidget(HWND parent, int id);
  TLabel handle{*this};
  std::string Caption() const;
  void SetCaption(std::string_view caption);
  void Scale(unsigned dpi) override;

 private:
  void FitToText();
};

// An EDIT entry field with no length limit.
class EditWidget : public NativeControl {
 public:
  EditWidget(HWND parent, int id);
  TEdit handle{*this};
  void SetText(std::string_view text);
  std::string Text() const;
};

// A push button; `clicked` runs on each click, and on Enter while it has
// the focus (the message loop's PressedByEnter).
class ButtonWidget : public NativeControl {
 public:
  ButtonWidget(HWND parent, int id);
  TButton handle{*this};
  void SetCaption(std::string_view caption);
  std::function<void()> clicked;
};

#include "Graphics.h"

#include <map>
#include <utility>

#include "Text.h"

COLORREF ColourByName(const std::string& name) {
  if (name == "clBackground") return RGB(58, 110, 165);
  if (name == "clMenuHighlight") return GetSysColor(COLOR_MENUHILIGHT);
  if (name == "clWindowText") return GetSysColor(COLOR_WINDOWTEXT);
  if (name == "clSilver") return RGB(192, 192, 192);
  if (name == "clWhite") return RGB(255, 255, 255);
  return RGB(0, 0, 0);  // clBlack: design::Describe lets no other name through
}

namespace {

int CALLBACK FoundFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool Installed(const std::wstring& family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, FoundFamily, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The face a design's family is drawn in on a screen of `dpi`, looked up
// once a family and scale. "MS Sans Serif" is a bitmap face, drawn at the
// design's sizes only: on a scaled screen its outline twin stands in.
std::wstring FaceFor(const std::string& designed, unsigned dpi) {
  static std::map<std::pair<std::string, bool>, std::wstring> looked;
  const std::pair<std::string, bool> key{designed, dpi != 96};
  if (const auto known = looked.find(key); known != looked.end()) return known->second;
  std::wstring face = Wide(designed);
  if (designed == "Bookman Old Style" && !Installed(face)) face = L"URW Bookman";
  if (designed == "MS Sans Serif" && key.second && Installed(L"Microsoft Sans Serif")) face = L"Microsoft Sans Serif";
  return looked[key] = face;
}

BOOL CALLBACK LoadFont(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR) {
  if (!IS_INTRESOURCE(name)) return TRUE;  // the layouts and pictures are named
  HRSRC found = FindResourceW(module, name, RT_RCDATA);
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  if (void* bytes = loaded ? LockResource(loaded) : nullptr) {
    DWORD fonts = 0;
    AddFontMemResourceEx(bytes, SizeofResource(module, found), nullptr, &fonts);
  }
  return TRUE;
}

}  // namespace

void LoadBundledFonts() {
  if (Installed(L"Bookman Old Style")) return;
  EnumResourceNamesW(nullptr, RT_RCDATA, LoadFont, 0);
}

HFONT MakeFont(const design::Font& font, unsigned dpi) {
  const int height = -MulDiv(font.pixelSize, static_cast<int>(dpi), 96);
  return CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, font.underline, font.strikeOut,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, FaceFor(font.name, dpi).c_str());
}

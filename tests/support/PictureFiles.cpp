/*
 * Builds the path of a question's picture from its number and looks up that picture's size in the
 * text list kept beside the pictures.
 */
#include "PictureFiles.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string FileName(int question) {
  std::array<char, 16> name{};
  std::snprintf(name.data(), name.size(), "q%02d.jpg", question);
  return name.data();
}

}  // namespace

std::string PictureFile(int question) { return PICTURES_DIR "/" + FileName(question); }

CodedSize CodedSizeOf(int question) {
  std::ifstream codings(PICTURES_DIR "/codings.txt");
  if (!codings) throw std::runtime_error("no codings.txt");
  const std::string name = FileName(question);
  for (std::string line; std::getline(codings, line);) {
    std::istringstream fields(line);
    std::string file;
    CodedSize size;
    // A line that doesn't start with a name and two numbers is skipped; the first matching one
    // wins.
    if (fields >> file >> size.width >> size.height && file == name) return size;
  }
  throw std::runtime_error("codings.txt does not list " + name);
}

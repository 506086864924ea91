#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

// What a run of the real executable printed and how it ended.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs the real executable with arguments (a shell word list, optionally after environment
// settings in `environment`, e.g. "env -u DISPLAY") and collects what it printed.
inline Outcome Battalion(const std::string& arguments, const std::string& environment = "") {
  TempFolder temp;
  const auto out = temp.Path() / "out", err = temp.Path() / "err";
  const std::string command = environment + " '" + BATTALION_EXE + "' " + arguments + " >'" +
                              out.string() + "' 2>'" + err.string() + "'";
  const int raw = std::system(command.c_str());
  const auto read = [](const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  };
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(out), read(err)};
}

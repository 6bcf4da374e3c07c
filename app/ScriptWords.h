#pragma once
// The small grammar of script lines: blanks, words and numbers.
#include <string>
#include <vector>

namespace app {

// What separates words and is trimmed from lines: one set for both, so a line that trims
// to something always has a first word.
inline constexpr const char* kBlank = " \t\r\n\f\v";

std::string Trim(const std::string& s);
std::vector<std::string> Words(const std::string& s);
// A finite number written whole, with nothing after it.
bool ParseNumber(const std::string& text, double& out);

}  // namespace app

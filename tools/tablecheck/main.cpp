// tablecheck: validates the readable sources of the data set.
// Usage: tablecheck <tables folder> [--assets <asset root>]
// Prints one `Table:Key:Field: message` line per finding; exit code 0 when there are none, 1 when
// there are findings, 2 on a usage error.
#include <iostream>
#include <string>

#include "tools/tablecheck/table_check.h"

int main(int argc, char** argv) {
  std::string dir;
  korvane::tablecheck::CheckOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--assets" && i + 1 < argc) {
      options.assetRoot = argv[++i];
    } else if (dir.empty() && arg.rfind("--", 0) != 0) {
      dir = arg;
    } else {
      std::cerr << "usage: tablecheck <tables folder> [--assets <asset root>]\n";
      return 2;
    }
  }
  if (dir.empty()) {
    std::cerr << "usage: tablecheck <tables folder> [--assets <asset root>]\n";
    return 2;
  }
  const auto issues = korvane::tablecheck::CheckDirectory(dir, options);
  for (const auto& issue : issues) std::cout << issue.Text() << "\n";
  if (!issues.empty()) {
    std::cerr << issues.size() << " finding(s) in " << dir << "\n";
    return 1;
  }
  std::cout << "data set OK: " << dir << "\n";
  return 0;
}

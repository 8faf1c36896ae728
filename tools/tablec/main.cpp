// tablec: compiles the table sources of content/tables/ into binary table files at build time.
#include "game/tables/tables.h"
#include "tools/tablec/table_compiler.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return korvane::tablec::Run(
        args, [](std::string_view name) -> const Pellam::Table::ITable* { return Vessa::Tables::Find(name); },
        std::cerr);
}

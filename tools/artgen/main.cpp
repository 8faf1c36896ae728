// artgen: paints the battle's sprite sheets and synthesises the game's clips into content/.
#include "tools/artgen/art_set.h"

#include <iostream>

int main(int argc, char** argv)
{
    return korvane::artgen::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

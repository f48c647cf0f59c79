// Reads the rules' sources and writes the census that two content rules compare with what content places:
//
//     census-sources SOURCE_DIR OUTPUT.cpp

#include <fstream>
#include <iostream>
#include <sstream>

#include "lab/census/take_census.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "census-sources SOURCE_DIR OUTPUT.cpp\n";
        return 2;
    }
    const std::string text = gm::lab::census::TakeCensus(std::filesystem::path(argv[1]) / "src");
    std::ifstream old(argv[2]);
    std::stringstream oldText;
    oldText << old.rdbuf();
    // Written only when it changes, so that an edit that changes no entry recompiles nothing here.
    if (oldText.str() != text)
        std::ofstream(argv[2]) << text;
    return 0;
}

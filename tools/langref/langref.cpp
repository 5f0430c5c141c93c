// Writes the reference of the figure language.
//
//   km32_langref DATA_DIR OUTPUT.md
//
// Reads DATA_DIR/phrases, DATA_DIR/constructions.tsv and
// DATA_DIR/reference_langage.tsv (described in reference_langage.h) and
// writes the page; a fault in the data stops it with the file and line.
#include <fstream>
#include <iostream>

#include "reference_langage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: km32_langref DATA_DIR OUTPUT.md\n";
        return 2;
    }
    try {
        const std::string page = km32::reference::pageDeReference(km32::reference::litSources(argv[1]));
        std::ofstream out(argv[2], std::ios::binary);
        out << page;
        if (!out) {
            std::cerr << argv[2] << ": cannot be written\n";
            return 1;
        }
    } catch (const km32::reference::ErreurReference& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

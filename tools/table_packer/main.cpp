// table_packer <schema.json> <Table.csv> <output file>: packs one configuration table.
#include <cstdio>
#include <exception>

#include "TablePacker.h"

int main(int argc, char** argv) {
    // argc counts the program name too, so three arguments give 4; misuse exits with 2, distinct
    // from 1 for a failed pack.
    if (argc != 4) {
        std::fprintf(stderr, "usage: table_packer <schema.json> <Table.csv> <output file>\n");
        return 2;
    }
    try {
        // Nothing is read from the call's result, so only a thrown exception leads to exit code 1.
        tablepacker::PackFile(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "table_packer: %s\n", error.what());
        return 1;
    }
    return 0;
}

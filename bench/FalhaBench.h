#pragma once

// The main of a benchmark program: runs its body and turns an engine error or any other exception
// (a folder that does not exist, a server that does not answer) into its message on the standard
// error and exit status 1, after the body's temporary folders are removed.

#include "platform/db/DbError.h"

#include <cstdio>
#include <exception>

namespace benchmark_tolm {

template <class Corpo>
int executa(Corpo corpo, int argc, char** argv)
{
    try {
        return corpo(argc, argv);
    } catch (const db::DbError& erro) {
        std::fprintf(stderr, "Falha: %s\n", erro.message().toLocal8Bit().constData());
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "Falha: %s\n", erro.what());
    }
    return 1;
}

} // namespace benchmark_tolm

#define TOLM_BENCH_MAIN(corpo)                                                                     \
    int main(int argc, char** argv) { return benchmark_tolm::executa(corpo, argc, argv); }

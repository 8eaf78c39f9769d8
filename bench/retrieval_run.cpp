// One retrieval through the window's OK path on a generated project kept in a folder, as a
// process of its own: for timing it as a whole against cat of the same code files with a
// tool that times processes, and for profiling.
//   retrieval_run make FOLDER CODINGS FILES        makes the project's first FILES code files
//   retrieval_run run FOLDER CODINGS FILES MODE [SPEAKERS [RUNS]]
//                                                  one retrieval (SPEAKERS 1: separately for
//                                                  speakers), RUNS times in a row
//   retrieval_run files FOLDER CODINGS FILES        prints the code files' paths, one a line
// run prints for each run: seconds, processor seconds, user seconds, report bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "bench/scaled_project.h"

int main(int argc, char** argv) {
    using namespace tirvo;
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: retrieval_run make|files FOLDER CODINGS FILES\n"
                     "       retrieval_run run FOLDER CODINGS FILES MODE [SPEAKERS [RUNS]]\n");
        return 2;
    }
    try {
        const std::string what = argv[1];
        const int codings = std::atoi(argv[3]);
        const int files = std::atoi(argv[4]);
        bench::RetrievalProject project(argv[2], codings);
        const std::string catalog = project.catalog(files);
        if (what == "files") {
            for (int f = 0; f < files; ++f) {
                std::printf("%s\n", project.codeFile(f).c_str());
            }
        } else if (what == "run" && argc >= 6) {
            const bool speakers = argc >= 7 && std::strcmp(argv[6], "1") == 0;
            const int runs = argc >= 8 ? std::atoi(argv[7]) : 1;
            for (int r = 0; r < runs; ++r) {
                const bench::RetrievalRun run =
                    bench::runRetrieval(project, catalog, std::atoi(argv[5]), speakers);
                std::printf("%.4f %.4f %.4f %lld\n", run.seconds, run.processorSeconds,
                            run.userSeconds, run.reportBytes);
            }
        } else if (what != "make") {
            std::fprintf(stderr, "retrieval_run: unknown command %s\n", argv[1]);
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "retrieval_run: %s\n", error.what());
        return 1;
    }
    return 0;
}

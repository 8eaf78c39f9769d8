// One linkage run through its window on the dense generated project kept in a folder, as a
// process of its own: for timing it as a whole (its peak memory too) against cat of the same
// code files and a write of as many bytes as its report, and for profiling.
//   linkage_run make FOLDER FILES                  makes the project's first FILES code files
//   linkage_run run FOLDER FILES KIND WHAT [SEQ [RUNS [kept]]]
//                                                  one run, RUNS times in a row: KIND
//                                                  structure (WHAT 1 to 12), rows (WHAT the
//                                                  operators of rows 2 to n: A, O, N) or
//                                                  hypothesis (WHAT 1 to 13); SEQ a sequence
//                                                  code written back, "-" for none (the code
//                                                  files are then written anew before each
//                                                  run, unless kept: the caller did)
//   linkage_run floor FOLDER FILES REPORT [WRITTEN]
//                                                  what a run costs at least: reads the code
//                                                  files whole, writes REPORT bytes in pieces
//                                                  of 1 MB and, for a run that writes back,
//                                                  WRITTEN bytes as FILES files each synced
//                                                  and renamed, as code files are written
//   linkage_run files FOLDER FILES                 prints the code files' paths, one a line
//   linkage_run restore FOLDER FILES               writes the code files anew, as made
//   linkage_run cases                              prints every case as KIND WHAT SEQ
// run prints for each run: seconds, processor seconds, user seconds, report bytes.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "bench/floor_measure.h"
#include "bench/linkage_project.h"

int main(int argc, char** argv) {
    using namespace tirvo;
    const std::string what = argc >= 2 ? argv[1] : "";
    if (what == "cases") {
        for (const auto& c : bench::allLinkageCases()) {
            const std::string name = c.name();
            const size_t colon = name.find(':');
            std::printf("%s %s %s\n", name.substr(0, colon).c_str(), name.substr(colon + 1).c_str(),
                        c.sequenceCode.empty() ? "-" : c.sequenceCode.c_str());
        }
        return 0;
    }
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: linkage_run make|files|restore FOLDER FILES\n"
                     "       linkage_run run FOLDER FILES KIND WHAT [SEQ [RUNS [kept]]]\n"
                     "       linkage_run floor FOLDER FILES REPORT [WRITTEN]\n"
                     "       linkage_run cases\n");
        return 2;
    }
    try {
        const int files = std::atoi(argv[3]);
        bench::LinkageProject project(argv[2]);
        const std::string catalog = project.catalog(files);
        if (what == "files") {
            for (int f = 0; f < files; ++f) {
                std::printf("%s\n", project.codeFile(f).c_str());
            }
        } else if (what == "run" && argc >= 6) {
            const std::string sequenceCode =
                argc >= 7 && std::string(argv[6]) != "-" ? argv[6] : "";
            bench::LinkageCase linkage;
            if (!bench::parseLinkageCase(argv[4], argv[5], sequenceCode, linkage)) {
                std::fprintf(stderr, "linkage_run: unknown case %s %s\n", argv[4], argv[5]);
                return 2;
            }
            const int runs = argc >= 8 ? std::atoi(argv[7]) : 1;
            const bool kept = argc >= 9 && std::string(argv[8]) == "kept";
            for (int r = 0; r < runs; ++r) {
                if (!sequenceCode.empty() && !kept) {
                    project.restore(files);
                }
                const bench::LinkageRunFigures run = bench::runLinkage(project, catalog, linkage);
                std::printf("%.4f %.4f %.4f %lld\n", run.seconds, run.processorSeconds,
                            run.userSeconds, run.reportBytes);
            }
        } else if (what == "floor" && argc >= 5) {
            for (const auto& path : project.codeFiles(files)) {
                bench::readWhole(path);
            }
            const std::string out = project.folder() + "/res";
            bench::writeSized(out + "/floor.out", std::atoll(argv[4]));
            if (argc >= 6 && files > 0) {
                bench::writeSyncedFiles(out, files, std::atoll(argv[5]) / files);
            }
        } else if (what == "restore") {
            project.restore(files);
        } else if (what != "make") {
            std::fprintf(stderr, "linkage_run: unknown command %s\n", argv[1]);
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "linkage_run: %s\n", error.what());
        return 1;
    }
    return 0;
}

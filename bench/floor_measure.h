#pragma once

#include <string>
#include <string_view>
#include <vector>

// The benchmarks' plain reads and writes (their projects' files and the floor a run is set
// against), and the process's own memory and disk.
namespace tirvo::bench {

// Reads the file to its end, as cat does, keeping nothing.
void readWhole(const std::string& path);
// Writes the bytes as the whole file.
void writeFile(const std::string& path, std::string_view bytes);
// Writes a file of size bytes in pieces of 1 MB.
void writeSized(const std::string& path, long long size);

// Writes count files "written-<n>" of bytesEach into folder as a careful program replaces a
// file: each to a temporary name, synced, renamed over the last one, the folder synced.
void writeSyncedFiles(const std::string& folder, int count, long long bytesEach);

// Whether a file or folder is there.
bool exists(const std::string& path);
// The bytes of the files there are.
long long fileBytes(const std::vector<std::string>& paths);

// Reading the files whole, as cat does, then writing a file of reportBytes at out and, for a
// run that writes code files back, writtenBytes as written files beside out (writeSyncedFiles),
// all removed again: what a run costs at least. Returns the wall seconds and adds the
// processor seconds to processor.
double floorSeconds(const std::vector<std::string>& files, const std::string& out,
                    long long reportBytes, double& processor, int written = 0,
                    long long writtenBytes = 0);

// User and system time of this process so far, in seconds; user time alone.
double processorSeconds();
double userSeconds();

// A field of /proc/self/status in KiB ("VmHWM:" the high-water mark), -1 when missing.
long statusKiB(const char* field);
// Memory freed by earlier runs goes back first, so that the next mark is the next run's.
void resetHighWaterMark();
// Whether the folder's file system has more than gigabytes free.
bool roomFor(const std::string& folder, double gigabytes);

}  // namespace tirvo::bench

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"

namespace tirvo {

// A text file as lines, with the encoding it was read in so that it can be written back so.
struct TextFile {
    std::vector<std::string> lines;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The one way to the disk. Names match without regard to letter case, as the program's
// files were named on a system that ignores case: an existing entry whose name differs
// only in case is that file, and writing replaces it instead of adding a second one.
// An entry with exactly the name asked for always wins.
// Every failure is a FileError that names the file.
class FileSystem {
public:
    // Provided, not defaulted, so that every compiler takes a const FileSystem without an
    // initializer.
    FileSystem() {}
    virtual ~FileSystem() = default;
    // A copy would slice a test double back into the real disk.
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // folder + separator + name.
    static std::string join(std::string_view folder, std::string_view name);

    // The path itself when it exists; else the one existing entry that differs from it only
    // in letter case; else the path with its folders resolved. Several entries that differ
    // only in case, none of them exact, are refused with a FileError naming them.
    std::string resolve(const std::string& path) const;

    bool fileExists(const std::string& path) const;
    bool folderExists(const std::string& path) const;

    // Deletes a file if it exists.
    void remove(const std::string& path) const;
    void makeFolder(const std::string& path) const;
    std::string currentDirectory() const;

    // The plain, visible files of folder whose names match mask ("*" and "?", several
    // masks separated by ";", "*.*" every file), without regard to case, sorted. A folder
    // that does not exist lists nothing.
    std::vector<std::string> list(const std::string& folder, std::string_view mask) const;

    // Lines split at CR LF, LF or CR; a final line break ends the last line.
    TextFile readText(const std::string& path) const;
    std::vector<std::string> readLines(const std::string& path) const;
    // The text readText splits into lines, decoded but whole, in one buffer.
    std::string readWholeText(const std::string& path) const;
    // The same into text when path is a file as fileExists finds one, else false: one look
    // at the disk instead of two. The room text has is used again.
    bool readWholeTextIfFile(const std::string& path, std::string& text) const;

    // Every line followed by CR LF. The file is replaced atomically: the old one stays
    // whole until the new one is complete and on the disk. A symbolic link is written
    // through to its target. A read-only file, or one with other names (hard links), is
    // refused with a FileError.
    void writeLines(const std::string& path, const std::vector<std::string>& lines,
                    TextEncoding encoding = TextEncoding::Utf8) const;
    // Writes back in the encoding the file was read in.
    void writeText(const std::string& path, const TextFile& file) const;

    // Appends lines (UTF-8, CR LF) to a file, creating it when it is missing. An append
    // that fails is cut off again, so that the file never ends in half a line.
    void appendLines(const std::string& path, const std::vector<std::string>& lines) const;

    // The same for lines already joined: text is whole lines, each followed by CR LF, so
    // that a large text is written as it stands instead of line by line.
    void writeLineText(const std::string& path, std::string_view text) const;
    // The same in the encoding a file was read in, with its byte-order mark.
    void writeLineText(const std::string& path, std::string_view text, TextEncoding encoding) const;
    void appendLineText(const std::string& path, std::string_view text) const;

    // A file kept open for appends of whole-line texts, one write each, for a file that
    // grows by many appends. An append that fails is cut off again, as appendLines does.
    class Appender {
    public:
        Appender(const FileSystem& files, const std::string& path);
        ~Appender();
        Appender(const Appender&) = delete;
        Appender& operator=(const Appender&) = delete;
        void append(std::string_view text);
        // Closes the file; a failure to is a FileError.
        void close();

    private:
        const FileSystem& files_;
        std::string target_;
        int fd_ = -1;
        long long size_ = 0;
    };

    // A file made by appends of whole-line texts and put in place of path whole once done,
    // for a file too large to be held before it is written: it grows in a hidden file beside
    // path, which commit puts in its place as writeLines replaces a file; until then the old
    // file stays as it was, and one never committed is deleted. The hidden file is named for
    // path and locked while it grows, so that what a killed program left there is taken
    // over or deleted by the next replacement of path, or ten minutes on by any write beside
    // it, while one that another program is still writing is left alone: its file is kept
    // fresh while it lives, and on a network folder, whose lock may not be seen from another
    // machine, a file found there waits for the ten minutes. An append that fails is
    // cut off again, as appendLines does. Failures name path. Unsynced, it is put in place without
    // waiting for the disk: for a file that its run makes anew, such as a report, which is not
    // worth the wait.
    class Replacement {
    public:
        Replacement(const FileSystem& files, const std::string& path, bool synced = true);
        ~Replacement();
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;
        void append(std::string_view text);
        void commit();

    private:
        const FileSystem& files_;
        std::string target_;
        std::string temporary_;
        int fd_ = -1;
        // Whether temporary_ is the hidden file named for target_, which fd_ holds locked.
        bool aside_ = false;
        long long size_ = 0;
        bool existed_ = false;
        unsigned owner_ = 0;
        unsigned group_ = 0;
        unsigned mode_ = 0;
        bool synced_ = true;
        bool committed_ = false;
    };

    // Replaces target atomically with source's bytes, read and written a part at a time so
    // that a file of any size is copied in little memory.
    void copyFile(const std::string& source, const std::string& target) const;

    std::string readBytes(const std::string& path) const;
    // The same into bytes, whose room is used again: reading many files in a row allocates
    // only for the largest.
    void readBytesInto(const std::string& path, std::string& bytes) const;
    void writeBytes(const std::string& path, std::string_view bytes) const;

protected:
    // The two steps that meet a full or failing disk, apart so that a test double can fail
    // them as no permission could (tests run as root). Each returns 0 or an errno value;
    // path is the file (or folder) the step is for.
    virtual int putBytes(int fd, std::string_view bytes, const std::string& path) const;
    virtual int syncToDisk(int fd, const std::string& path) const;

private:
    // Appends whole-line text to the open file fd of size bytes, a mark first when it is
    // empty; a write that fails is cut off again, so the file ends after its last whole line.
    void appendWholeLines(int fd, long long& size, const std::string& target,
                          std::string_view text) const;
    // Reads an open file to its end, or to size when known (not -1), and closes it.
    void readOpened(int fd, const std::string& path, long long size, std::string& bytes) const;
    // The atomic replace of writeBytes, with the bytes put by fill (0 or an errno value).
    void replaceFile(const std::string& path,
                     const std::function<int(int fd, const std::string& target)>& fill) const;
};

bool matchesMask(std::string_view name, std::string_view mask);

// Splits decoded text into lines as the reader does.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace tirvo

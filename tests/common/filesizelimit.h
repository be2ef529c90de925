#ifndef QUORRAL_FILESIZELIMIT_H
#define QUORRAL_FILESIZELIMIT_H

#include <csignal>
#include <sys/resource.h>

// While it lives, files of this process cannot grow past the given size, as
// on a full disk: writes beyond it fail instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old;
};

#endif

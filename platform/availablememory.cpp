#include "availablememory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace zt {

namespace {

constexpr std::int64_t safetyMargin = std::int64_t(256) << 20;
constexpr std::int64_t unknown = -1;

std::string joined(const std::string &root, const std::string &path)
{
    if (root.empty() || root == "/")
        return path;
    return (root.back() == '/' ? root.substr(0, root.size() - 1) : root) + path;
}

std::optional<std::string> readText(const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "re");
    if (!file)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    std::fclose(file);
    return text;
}

// A non-negative decimal number filling the text but for surrounding white
// space; nothing for anything else ("max" included).
std::optional<std::int64_t> parseBytes(const std::string &text)
{
    const std::size_t begin = text.find_first_not_of(" \t\n");
    if (begin == std::string::npos || text[begin] < '0' || text[begin] > '9')
        return std::nullopt;
    errno = 0;
    char *end = nullptr;
    const long long value = std::strtoll(text.c_str() + begin, &end, 10);
    if (text.find_first_not_of(" \t\n", std::size_t(end - text.c_str())) != std::string::npos)
        return std::nullopt;
    if (errno == ERANGE)
        return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(value);
}

std::optional<std::int64_t> readBytes(const std::string &path)
{
    const std::optional<std::string> text = readText(path);
    return text ? parseBytes(*text) : std::nullopt;
}

// The value of "key" in a file of "key value [kB]" lines, scaled by the unit.
std::optional<std::int64_t> readKeyed(const std::string &path, const std::string &key, std::int64_t unit)
{
    const std::optional<std::string> text = readText(path);
    if (!text)
        return std::nullopt;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, key.size(), key) != 0 || line.size() == key.size()
            || (line[key.size()] != ' ' && line[key.size()] != '\t'))
            continue;
        std::string value = line.substr(key.size());
        const std::size_t suffix = value.find(" kB");
        if (suffix != std::string::npos)
            value.erase(suffix);
        const std::optional<std::int64_t> number = parseBytes(value);
        if (!number || *number > std::numeric_limits<std::int64_t>::max() / unit)
            return std::nullopt;
        return *number * unit;
    }
    return std::nullopt;
}

std::int64_t smaller(std::int64_t figure, std::int64_t other)
{
    if (other < 0)
        return figure;
    return figure < 0 ? other : std::min(figure, other);
}

// The files of one kind of memory control group.
struct GroupFiles
{
    const char *limit;
    const char *usage;
    const char *inactiveFileKey; // in memory.stat, counting the group's children too
};

constexpr GroupFiles version2Files { "memory.max", "memory.current", "inactive_file" };
constexpr GroupFiles version1Files { "memory.limit_in_bytes", "memory.usage_in_bytes", "total_inactive_file" };

struct GroupFolder
{
    std::string path;
    const GroupFiles *files;
};

// Where a hierarchy is mounted: the group it shows at its mount point and the
// folder it shows it in.
struct Mount
{
    std::string groupRoot;
    std::string folder;
};

// mountinfo escapes white space and backslashes in paths as three octal digits.
std::string unescaped(const std::string &field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            out += char(std::strtol(field.substr(i + 1, 3).c_str(), nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// The mounts of the v1 memory hierarchy and of the v2 hierarchy, from
// mountinfo; where it tells nothing, the usual places under /sys/fs/cgroup.
void findMounts(const std::string &root, std::optional<Mount> &version1, std::optional<Mount> &version2)
{
    if (const std::optional<std::string> text = readText(joined(root, "/proc/self/mountinfo"))) {
        std::istringstream lines(*text);
        std::string line;
        while (std::getline(lines, line)) {
            // id parent major:minor root mount-point options [optional...] - type source super-options
            std::istringstream fields(line);
            std::vector<std::string> before;
            std::string field;
            while (fields >> field && field != "-")
                before.push_back(field);
            std::string type, source, superOptions;
            fields >> type >> source >> superOptions;
            if (before.size() < 5)
                continue;
            const Mount mount { unescaped(before[3]), joined(root, unescaped(before[4])) };
            if (type == "cgroup2" && !version2) {
                version2 = mount;
            } else if (type == "cgroup" && !version1) {
                std::istringstream options(superOptions);
                std::string option;
                while (std::getline(options, option, ','))
                    if (option == "memory")
                        version1 = mount;
            }
        }
    }
    if (!version1)
        version1 = Mount { "/", joined(root, "/sys/fs/cgroup/memory") };
    if (!version2) {
        const bool unifiedOnly = readText(joined(root, "/sys/fs/cgroup/cgroup.controllers")).has_value();
        version2 = Mount { "/", joined(root, unifiedOnly ? "/sys/fs/cgroup" : "/sys/fs/cgroup/unified") };
    }
}

// A limit this high is none: cgroup v1 writes "no limit" as the largest
// page-aligned 63-bit number.
constexpr std::int64_t noLimit = std::int64_t(1) << 62;

// What the group at `folder` leaves: its limit minus what it uses and cannot
// drop; unknown without a limit.
std::int64_t groupLeft(const std::string &folder, const GroupFiles &files)
{
    const std::optional<std::int64_t> limit = readBytes(folder + '/' + files.limit);
    if (!limit || *limit >= noLimit)
        return unknown;
    std::int64_t used = readBytes(folder + '/' + files.usage).value_or(0);
    used -= readKeyed(folder + "/memory.stat", files.inactiveFileKey, 1).value_or(0);
    return std::max<std::int64_t>(*limit - std::max<std::int64_t>(used, 0), 0);
}

// The folders of the groups on the way from `group` up to the mount's own
// group; the groups above the mount are not visible.
void addGroupFolders(
    const Mount &mount, const std::string &group, const GroupFiles &files, std::vector<GroupFolder> &out)
{
    std::string below;
    const std::string &top = mount.groupRoot;
    if (top == "/" || group == top || group.compare(0, top.size() + 1, top + '/') == 0)
        below = group.substr(top == "/" ? 0 : top.size());
    // Else the process's group lies outside the mount (a namespace's view of
    // the host): the mount shows the nearest group there is, the one at its root.
    while (true) {
        while (!below.empty() && below.back() == '/')
            below.pop_back();
        out.push_back(GroupFolder { mount.folder + below, &files });
        if (below.empty())
            break;
        below.erase(below.rfind('/'));
    }
}

// The memory control groups of the process, found once: a process stays in
// its group, while the figures change all the time.
class ControlGroups
{
public:
    explicit ControlGroups(const std::string &root);
    // The least any of the groups leaves; unknown when none has a limit.
    std::int64_t left() const;

private:
    std::vector<GroupFolder> m_folders;
};

ControlGroups::ControlGroups(const std::string &root)
{
    const std::optional<std::string> text = readText(joined(root, "/proc/self/cgroup"));
    if (!text)
        return;
    std::optional<Mount> version1, version2;
    findMounts(root, version1, version2);
    std::istringstream lines(*text);
    std::string line;
    // hierarchy-id:controller-list:group-path
    while (std::getline(lines, line)) {
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string id = line.substr(0, first);
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string group = line.substr(second + 1);
        if (group.empty() || group[0] != '/')
            continue;
        if (id == "0" && controllers.empty()) {
            addGroupFolders(*version2, group, version2Files, m_folders);
            continue;
        }
        std::istringstream names(controllers);
        std::string name;
        while (std::getline(names, name, ','))
            if (name == "memory")
                addGroupFolders(*version1, group, version1Files, m_folders);
    }
}

std::int64_t ControlGroups::left() const
{
    std::int64_t left = unknown;
    for (const GroupFolder &folder : m_folders)
        left = smaller(left, groupLeft(folder.path, *folder.files));
    return left;
}

std::int64_t systemAvailable(const std::string &root)
{
    return readKeyed(joined(root, "/proc/meminfo"), "MemAvailable:", 1024).value_or(unknown);
}

std::int64_t addressSpaceLeft(const MemorySources &sources)
{
    if (sources.addressSpaceLimit < 0)
        return unknown;
    const std::int64_t size = readKeyed(joined(sources.root, "/proc/self/status"), "VmSize:", 1024).value_or(0);
    return std::max<std::int64_t>(sources.addressSpaceLimit - size, 0);
}

std::int64_t smallestLeft(const MemorySources &sources, const ControlGroups &groups)
{
    return smaller(smaller(systemAvailable(sources.root), groups.left()), addressSpaceLeft(sources));
}

} // namespace

std::int64_t processStatusBytes(const std::string &key)
{
    return readKeyed("/proc/self/status", key + ':', 1024).value_or(-1);
}

std::int64_t availableMemory(const MemorySources &sources)
{
    return smallestLeft(sources, ControlGroups(sources.root));
}

std::int64_t availableMemory()
{
    static const ControlGroups groups("/");
    MemorySources sources;
    rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        sources.addressSpaceLimit
            = std::int64_t(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<std::int64_t>::max())));
    return smallestLeft(sources, groups);
}

bool shareAllocatorArenasUnderAddressSpaceLimit()
{
#ifdef M_ARENA_MAX
    rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return false;
    // Enough that the decoding and band threads seldom wait on one another.
    constexpr int sharedArenas = 4;
    return mallopt(M_ARENA_MAX, sharedArenas) == 1;
#else
    return false;
#endif
}

std::int64_t memoryMargin()
{
    return safetyMargin;
}

std::int64_t spareMemory()
{
    const std::int64_t available = availableMemory();
    return available < 0 ? unknown : std::max<std::int64_t>(available - safetyMargin, 0);
}

bool fitsInAvailableMemory(std::int64_t bytes)
{
    if (bytes < 0)
        return false;
    const std::int64_t spare = spareMemory();
    return spare < 0 || bytes <= spare;
}

unsigned char *discardWholePages(unsigned char *begin, unsigned char *end)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (std::uintptr_t(begin) + page - 1) & ~(page - 1);
    const std::uintptr_t last = std::uintptr_t(end) & ~(page - 1);
    if (first >= last)
        return end;
    // Advice only: where it is not taken the pages simply stay.
    madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
    return reinterpret_cast<unsigned char *>(first);
}

} // namespace zt

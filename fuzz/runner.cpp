// A deterministic mutation runner for the fuzz targets, so they run with g++ and without
// libFuzzer. Each target defines LLVMFuzzerTestOneInput, as libFuzzer wants, and links
// with this main:
//
//   fuzz_TARGET [--seconds S] [--runs N] [--seed N] [--max-len N] [--dict FILE] PATH...
//
// Every PATH (a file, or a folder of files) is run once as it stands; then inputs made by
// mutating them (bit and byte changes, insertions and deletions, copies, splices, tokens
// from the dictionary, extreme numbers in place of numbers) run until S seconds or N runs
// have passed. The same seed gives the same sequence of inputs. When an input crashes the
// target, it is written to "crash-<target>-<hash>" in the working folder first.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

std::string g_current;
std::string g_name = "target";

void save_current() {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : g_current) h = (h ^ c) * 1099511628211ull;
  char file[128];
  std::snprintf(file, sizeof file, "crash-%s-%016llx", g_name.c_str(),
                static_cast<unsigned long long>(h));
  int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    (void)!::write(fd, g_current.data(), g_current.size());
    ::close(fd);
    const char note[] = "\nfuzz: the input that crashed was written to ";
    (void)!::write(2, note, sizeof note - 1);
    (void)!::write(2, file, std::strlen(file));
    (void)!::write(2, "\n", 1);
  }
}

extern "C" void on_signal(int sig) {
  save_current();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void run_one(const std::string& input) {
  g_current = input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// libFuzzer's dictionary format: one "token" per line, C escapes \\, \" and \xNN.
std::vector<std::string> read_dict(const std::filesystem::path& p) {
  std::vector<std::string> out;
  std::ifstream in(p);
  std::string line;
  while (std::getline(in, line)) {
    auto a = line.find('"');
    auto b = line.rfind('"');
    if (line.empty() || line[0] == '#' || a == std::string::npos || b <= a) continue;
    std::string token;
    for (std::size_t i = a + 1; i < b; ++i) {
      if (line[i] == '\\' && i + 1 < b) {
        char n = line[++i];
        if (n == 'x' && i + 2 < b) {
          token += static_cast<char>(std::strtol(line.substr(i + 1, 2).c_str(), nullptr, 16));
          i += 2;
        } else {
          token += n;
        }
      } else {
        token += line[i];
      }
    }
    out.push_back(token);
  }
  return out;
}

const char* const kExtremes[] = {
    "1e308",  "-1e308", "1e400",      "nan",         "inf",
    "-0",     "0",      "4294967296", "-2147483649", "99999999999999999999",
    "1e-320", "0.5",    "360",        "100001",      ""};

class Mutator {
 public:
  Mutator(std::uint64_t seed, std::size_t max_len, std::vector<std::string> dict)
      : rng_(seed), max_len_(max_len), dict_(std::move(dict)) {}

  std::string mutate(std::string s, const std::vector<std::string>& pool) {
    int rounds = 1 + pick(4);
    for (int r = 0; r < rounds; ++r) step(s, pool);
    if (s.size() > max_len_) s.resize(max_len_);
    return s;
  }

 private:
  std::size_t pick(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }

  void step(std::string& s, const std::vector<std::string>& pool) {
    std::size_t at = pick(s.size() + 1);
    switch (pick(9)) {
      case 0:  // flip a bit
        if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1 << pick(8));
        break;
      case 1:  // set a byte
        if (!s.empty()) s[pick(s.size())] = static_cast<char>(pick(256));
        break;
      case 2:  // insert bytes
        s.insert(at, std::string(1 + pick(4), static_cast<char>(pick(256))));
        break;
      case 3:  // delete a run
        if (!s.empty()) s.erase(pick(s.size()), 1 + pick(16));
        break;
      case 4: {  // copy a run elsewhere, sometimes many times
        if (s.empty()) break;
        std::size_t from = pick(s.size());
        std::string run = s.substr(from, 1 + pick(64));
        int copies = pick(8) == 0 ? 1 + static_cast<int>(pick(200)) : 1;
        std::string many;
        for (int i = 0; i < copies && many.size() < max_len_; ++i) many += run;
        s.insert(at, many);
        break;
      }
      case 5:  // a token of the target's own language
        if (!dict_.empty()) s.insert(at, dict_[pick(dict_.size())]);
        break;
      case 6: {  // an extreme number in place of a number
        std::size_t b = s.find_first_of("0123456789", at);
        if (b == std::string::npos) b = at;
        std::size_t e = s.find_first_not_of("0123456789.-e", b);
        if (e == std::string::npos) e = s.size();
        s.replace(b, e - b, kExtremes[pick(std::size(kExtremes))]);
        break;
      }
      case 7:  // splice with another input
        if (!pool.empty()) {
          const std::string& o = pool[pick(pool.size())];
          std::size_t from = pick(o.size() + 1);
          s = s.substr(0, at) + o.substr(from);
        }
        break;
      default:  // truncate
        s.resize(at);
        break;
    }
  }

  std::mt19937_64 rng_;
  std::size_t max_len_;
  std::vector<std::string> dict_;
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = 0;
  long long runs = -1;
  std::uint64_t seed = 1;
  std::size_t max_len = 1 << 16;
  std::vector<std::string> dict;
  std::vector<std::filesystem::path> paths;
  g_name = std::filesystem::path(argv[0]).filename().string();
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "fuzz: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seconds")
      seconds = std::atof(value().c_str());
    else if (a == "--runs")
      runs = std::atoll(value().c_str());
    else if (a == "--seed")
      seed = std::strtoull(value().c_str(), nullptr, 10);
    else if (a == "--max-len")
      max_len = std::strtoull(value().c_str(), nullptr, 10);
    else if (a == "--dict")
      dict = read_dict(value());
    else if (a.rfind("--", 0) == 0) {
      std::fprintf(stderr, "fuzz: unknown option %s\n", a.c_str());
      return 2;
    } else
      paths.emplace_back(a);
  }
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(save_current);
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) ::signal(sig, on_signal);

  std::vector<std::string> pool;
  for (const auto& p : paths) {
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) {
      std::vector<std::filesystem::path> files;
      for (const auto& e : std::filesystem::directory_iterator(p, ec))
        if (e.is_regular_file()) files.push_back(e.path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) pool.push_back(read_file(f));
    } else if (std::filesystem::is_regular_file(p, ec)) {
      pool.push_back(read_file(p));
    } else {
      std::fprintf(stderr, "fuzz: no such file or folder %s\n", p.c_str());
      return 2;
    }
  }
  if (pool.empty()) pool.emplace_back();
  for (const std::string& s : pool) run_one(s);

  Mutator m(seed, max_len, std::move(dict));
  auto begin = std::chrono::steady_clock::now();
  long long done = 0;
  std::vector<std::string> grown = pool;  // inputs made so far feed later ones
  std::mt19937_64 choose(seed ^ 0x5bd1e995u);
  while (runs < 0 ? seconds > 0 : done < runs) {
    if (runs < 0 && done % 64 == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() >= seconds)
      break;
    const std::string& base =
        grown[std::uniform_int_distribution<std::size_t>(0, grown.size() - 1)(choose)];
    std::string input = m.mutate(base, pool);
    run_one(input);
    if (grown.size() < 4096 && done % 7 == 0) grown.push_back(std::move(input));
    ++done;
  }
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("%s: %zu seed inputs and %lld mutated inputs in %.1f s, no crash\n", g_name.c_str(),
              pool.size(), done, took);
  return 0;
}

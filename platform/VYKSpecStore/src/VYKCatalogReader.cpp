// Catalog files: a small line format of our own.
//
//   # comment
//   catalog VYKHybridShape          the catalog name, first
//   uses VYKOther.feat              a catalog whose types this one builds on (read first)
//   type HUXPoint : HUXZeroDim      a late type and its super type (none for a root type)
//     integer Type                  its attributes: [list] kind name
//     list specobject Elements
//   startup HUXPoint                the catalog has a start-up of that type
//
// Kinds: integer boolean double string octet specobject component external.
//
// A sub type does not declare again what its super type declares; where it does, the kind
// (and list or not) must be the same, or one key would stand for two kinds of value.
//
// A file name is a plain name of the search path's directories. Only regular files are read:
// a directory or a FIFO of that name is passed over, and a symbolic link must lead to a file
// inside one of the directories.
#include "VYKCatalogReader.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "VYKError.h"

namespace vykspec {
namespace {

const struct {
  std::string_view name;  // of a literal: ends with a NUL
  VYKAttrKind kind;
} kKinds[] = {{"integer", tk_integer},     {"boolean", tk_boolean},  {"double", tk_double},
              {"string", tk_string},       {"octet", tk_octet},      {"specobject", tk_specobject},
              {"component", tk_component}, {"external", tk_external}};

VYKAttrKind KindOf(std::string_view word) {
  for (const auto& k : kKinds)
    if (word.size() == k.name.size() && word[0] == k.name[0] && word == k.name) return k.kind;
  return tk_none;
}

std::string KindText(VYKAttrKind kind, bool list) {
  std::string text = list ? "list " : "";
  const char* name = VYKAttrKindName(kind);
  return text + (name ? name : "none");
}

// A name as an error message shows it: a NUL byte would end the message early.
std::string Shown(std::string_view name) {
  std::string text;
  for (char c : name) {
    if (c)
      text.push_back(c);
    else
      text.append("\\0");
  }
  return text;
}

// ---- Lines

// No valid line has more than four words: the first five are kept, the rest only counted.
constexpr int kKeptWords = 5;

struct Line {
  int number = 0;
  bool indented = false;
  int count = 0;  // every word, kept or not
  // The kept words; left unset past them, since a line is made for every line of a file.
  const char* begin[kKeptWords];
  uint32_t size[kKeptWords];
  std::string_view operator[](int i) const {
    return i < count && i < kKeptWords ? std::string_view(begin[i], size[i]) : std::string_view();
  }
};

enum class LineKind { Blank, Catalog, Uses, Type, Attribute, StartUp, Unknown };

// White space as the format splits words: the C locale's.
constexpr struct SpaceTable {
  bool space[256] = {};
  constexpr SpaceTable() {
    for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) space[c] = true;
  }
} kSpaces;
bool IsSpace(char c) { return kSpaces.space[static_cast<unsigned char>(c)]; }

// The comment cut off, the rest split at white space; the words view `text`.
Line Split(std::string_view text, int number) {
  Line line;
  line.number = number;
  if (auto hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
  line.indented = !text.empty() && (text[0] == ' ' || text[0] == '\t');
  for (size_t i = 0;;) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i == text.size()) break;
    size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    if (line.count < kKeptWords) {
      line.begin[line.count] = text.data() + start;
      line.size[line.count] = static_cast<uint32_t>(i - start);
    }
    ++line.count;
  }
  return line;
}

LineKind KindOfLine(const Line& line) {
  if (line.count == 0) return LineKind::Blank;
  if (line.indented) return LineKind::Attribute;
  if (line[0] == "catalog") return LineKind::Catalog;
  if (line[0] == "uses") return LineKind::Uses;
  if (line[0] == "type") return LineKind::Type;
  if (line[0] == "startup") return LineKind::StartUp;
  return LineKind::Unknown;
}

// ---- Files

bool SafeFileName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string RealPath(const std::string& path) {
  char buf[PATH_MAX];
  return realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

bool InsideOneOf(const std::string& real, const std::vector<std::string>& directories) {
  for (const std::string& dir : directories) {
    std::string realDir = RealPath(dir);
    if (!realDir.empty() && real.size() > realDir.size() && real.compare(0, realDir.size(), realDir) == 0 &&
        real[realDir.size()] == '/')
      return true;
  }
  return false;
}

const char* FileKindText(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

// A file's text, in a block left unset before it is read.
struct Text {
  std::unique_ptr<char[]> data;
  size_t size = 0;
  std::string_view View() const { return {data.get(), size}; }
};

// The whole text of an open regular file of `size` bytes (read to its end, should it have
// grown); false on a read error.
bool ReadAll(int fd, off_t size, Text& text) {
  size_t capacity = size > 0 ? static_cast<size_t>(size) + 1 : 4096;
  text.data.reset(new char[capacity]);
  text.size = 0;
  for (;;) {
    if (text.size == capacity) {
      std::unique_ptr<char[]> larger(new char[2 * capacity]);
      std::memcpy(larger.get(), text.data.get(), text.size);
      text.data = std::move(larger);
      capacity *= 2;
    }
    ssize_t n = read(fd, text.data.get() + text.size, capacity - text.size);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.size += static_cast<size_t>(n);
  }
}

// The text of the first regular file of that name in the directories. What is not a regular
// file is passed over (and named if nothing is found); a link leading out is refused.
Text FindAndRead(const std::vector<std::string>& directories, std::string_view fileName) {
  std::string passed;
  for (const std::string& dir : directories) {
    std::string path = dir + "/" + std::string(fileName);
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      std::string real = RealPath(path);
      if (real.empty()) {
        passed += "; passed over " + path + ": a link to nothing";
        continue;
      }
      if (!InsideOneOf(real, directories))
        Raise("CatalogRefused",
              "catalog file " + path + " refused: a symbolic link to " + real + ", outside the catalog directories");
      if (stat(path.c_str(), &st) != 0) continue;
    }
    if (!S_ISREG(st.st_mode)) {
      passed += "; passed over " + path + ": " + FileKindText(st.st_mode);
      continue;
    }
    // Not blocking: should the file have turned into a FIFO since, opening it must not wait.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      passed += "; passed over " + path + ": " + std::strerror(errno);
      continue;
    }
    Text text;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd);
      passed += "; passed over " + path + ": " + FileKindText(st.st_mode);
      continue;
    }
    bool read = ReadAll(fd, st.st_size, text);
    int error = errno;
    close(fd);
    if (!read) Raise("CatalogUnreadable", "catalog file " + path + " cannot be read: " + std::strerror(error));
    return text;
  }
  Raise("CatalogNotFound", "catalog file " + std::string(fileName) + " not found in the catalog search path" + passed);
}

// Names (views of text that outlives the table) to values, in one block however many names:
// a catalog declares a thousand attributes and a few hundred types. Small slots, since the
// memory a first reading touches is much of its cost.
template <class Value>
class NameTable {
 public:
  // The value of `name`; null when absent.
  const Value* Find(std::string_view name) const {
    if (_slots.empty()) return nullptr;
    const Slot& slot = _slots[Probe(name, Hash(name))];
    return slot.data ? &slot.value : nullptr;
  }
  // The value of `name`, made `fresh` when absent; and whether it was absent.
  std::pair<Value*, bool> Insert(std::string_view name, const Value& fresh) {
    if (4 * (_size + 1) > 3 * _slots.size()) Grow();
    const uint32_t hash = Hash(name);
    Slot& slot = _slots[Probe(name, hash)];
    if (slot.data) return {&slot.value, false};
    // A view of an empty name still needs a non-null address: it marks the slot used.
    slot = {name.empty() ? "" : name.data(), static_cast<uint32_t>(name.size()), hash, fresh};
    ++_size;
    return {&slot.value, true};
  }
  size_t Size() const { return _size; }
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Slot& slot : _slots)
      if (slot.data) visit(std::string_view(slot.data, slot.size), slot.value);
  }

 private:
  struct Slot {
    const char* data = nullptr;  // null for a free slot
    uint32_t size = 0;
    uint32_t hash = 0;
    Value value{};
  };
  static uint32_t Hash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a: names are short
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
  }
  // The slot of `name`, or the free slot where it would go.
  size_t Probe(std::string_view name, uint32_t hash) const {
    const size_t mask = _slots.size() - 1;
    size_t i = hash & mask;
    for (;; i = (i + 1) & mask) {
      const Slot& slot = _slots[i];
      if (!slot.data || (slot.hash == hash && std::string_view(slot.data, slot.size) == name)) return i;
    }
  }
  void Grow() {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(old.empty() ? 64 : 4 * old.size(), Slot{});
    for (const Slot& slot : old)
      if (slot.data) _slots[Probe(std::string_view(slot.data, slot.size), slot.hash)] = slot;
  }

  std::vector<Slot> _slots;  // a power of two, at most three quarters used
  size_t _size = 0;
};

// The names of a table in their order as strings, each once. The first eight bytes, read as
// a big-endian number, order most pairs without a string comparison.
template <class Value>
std::vector<std::string> SortedNames(const NameTable<Value>& table) {
  struct Entry {
    uint64_t prefix;
    std::string_view name;
  };
  std::vector<Entry> entries;
  entries.reserve(table.Size());
  table.ForEach([&](std::string_view name, const Value&) {
    uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i)
      prefix = (prefix << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    entries.push_back({prefix, name});
  });
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.prefix != b.prefix ? a.prefix < b.prefix : a.name < b.name;
  });
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const Entry& e : entries) names.emplace_back(e.name);
  return names;
}

// ---- One request

// One file as the parser leaves it: its catalog, its types and their index by name.
struct FileRead {
  std::unique_ptr<CatalogDef> catalog;
  std::vector<std::unique_ptr<TypeDef>> types;
  NameTable<const TypeDef*> typeIndex;  // views of the types' names, which stay where they are
};

// What one request has read so far, file by file: kept only when the whole request succeeds.
class Request {
 public:
  Request(CatalogSet& set, const std::vector<std::string>& directories) : _set(set), _directories(directories) {}

  const CatalogDef* Load(std::string_view fileName);

  const TypeDef* FindType(std::string_view name) const {
    for (const FileRead& file : _files)
      if (const auto* found = file.typeIndex.Find(name)) return *found;
    auto it = _set.types.find(name);
    return it == _set.types.end() ? nullptr : it->second.get();
  }
  bool CatalogNameUsed(std::string_view name) const {
    for (const FileRead& file : _files)
      if (file.catalog->name == name) return true;
    return _set.byName.find(name) != _set.byName.end();
  }

  // Hands everything read to the set.
  void Commit();

 private:
  const CatalogDef* FindFile(std::string_view fileName) const {
    for (const FileRead& file : _files)
      if (file.catalog->file == fileName) return file.catalog.get();
    auto it = _set.byFile.find(fileName);
    return it == _set.byFile.end() ? nullptr : it->second.get();
  }

  CatalogSet& _set;
  const std::vector<std::string>& _directories;
  std::vector<FileRead> _files;       // in the order they were finished
  std::vector<std::string> _reading;  // files being read, against "uses" cycles
};

// One file, line by line: each line kind has its step; a malformed line raises with the file
// and line, before anything of the file reaches the request.
class FileParser {
 public:
  FileParser(Request& request, std::string_view fileName) : _request(request), _file(fileName) {
    _read.catalog = std::make_unique<CatalogDef>();
    _read.catalog->file = _file;
  }

  // Every line; the text must outlive the parser.
  void Parse(std::string_view text) {
    int number = 0;
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      Step(Split(text.substr(at, end - at), ++number));
      at = end + 1;
    }
    _lastLine = number;
  }

  // The end of the file: the checks that need all of it; then what was read.
  FileRead Finish() {
    CatalogDef& catalog = *_read.catalog;
    if (catalog.name.empty()) Fail(_lastLine, "empty catalog");
    CloseType();
    for (const auto& [name, number] : _startUps) {
      if (!_read.typeIndex.Find(name))
        Fail(number, "start-up of a type this catalog does not declare: \"" + std::string(name) + "\"");
      catalog.startUps.emplace(name);
    }
    catalog.types.reserve(_read.types.size());
    for (const auto& t : _read.types) catalog.types.push_back(t->name);
    catalog.attributeNames = SortedNames(_declared);
    return std::move(_read);
  }

 private:
  void Step(const Line& line) {
    const LineKind kind = KindOfLine(line);
    if (kind == LineKind::Blank) return;
    if (_read.catalog->name.empty() && kind != LineKind::Catalog)
      Fail(line.number, "the first line must be \"catalog <name>\"");
    switch (kind) {
      case LineKind::Catalog:
        return CatalogStep(line);
      case LineKind::Uses:
        return UsesStep(line);
      case LineKind::Type:
        return TypeStep(line);
      case LineKind::Attribute:
        return AttributeStep(line);
      case LineKind::StartUp:
        return StartUpStep(line);
      case LineKind::Blank:
      case LineKind::Unknown:
        break;
    }
    Fail(line.number, "unknown line \"" + std::string(line[0]) + "\"");
  }

  void CatalogStep(const Line& line) {
    if (!_read.catalog->name.empty()) Fail(line.number, "a second \"catalog\" line");
    if (line.count != 2) Fail(line.number, "\"catalog\" takes one name");
    if (_request.CatalogNameUsed(line[1]))
      Fail(line.number, "catalog name \"" + std::string(line[1]) + "\" is already used by another file");
    _read.catalog->name = line[1];
  }

  void UsesStep(const Line& line) {
    if (line.count != 2) Fail(line.number, "\"uses\" takes one file name");
    const std::string used(line[1]);
    VYKTry { _request.Load(used); }
    VYKCatch(VYKError, err) {
      std::string key = err->GetMessageKey(), text = err->GetMessageText();
      err->Flush();
      Raise(key, Where(line.number) + "cannot use " + Shown(used) + ": " + text);
    }
    VYKEndTry;
    // What that file brought in cannot be checked by the steps before it.
    if (_request.CatalogNameUsed(_read.catalog->name))
      Fail(line.number, "catalog name \"" + _read.catalog->name + "\" is also used by " + used);
    for (const auto& t : _read.types)
      if (_request.FindType(t->name)) Fail(line.number, "type \"" + t->name + "\" is also declared through " + used);
  }

  void TypeStep(const Line& line) {
    if (!(line.count == 2 || (line.count == 4 && line[2] == ":")))
      Fail(line.number, "a type is \"type <name> [: <super type>]\"");
    if (Declared(line[1])) Fail(line.number, "type \"" + std::string(line[1]) + "\" is already declared");
    CloseType();
    auto t = std::make_unique<TypeDef>();
    t->name = line[1];
    _ownSupers.clear();
    _readSupers.clear();
    if (line.count == 4) {
      bool own = false;
      const TypeDef* super = Declared(line[3], &own);
      if (!super) Fail(line.number, "unknown super type \"" + std::string(line[3]) + "\"");
      t->super = line[3];
      // Super types are declared before their sub types, so the chain ends.
      while (super) {
        (own ? _ownSupers : _readSupers).push_back(super);
        super = super->super.empty() ? nullptr : Declared(super->super, &own);
      }
    }
    t->catalogName = _read.catalog->name;
    t->fileName = _file;
    _read.typeIndex.Insert(t->name, t.get());
    _read.types.push_back(std::move(t));
  }

  void AttributeStep(const Line& line) {
    if (_read.types.empty()) Fail(line.number, "attribute outside a type");
    const bool list = line[0] == "list";
    const int k = list ? 1 : 0;
    if (line.count != k + 2) Fail(line.number, "an attribute is \"[list] <kind> <name>\"");
    const VYKAttrKind kind = KindOf(line[k]);
    if (kind == tk_none) Fail(line.number, "unknown attribute kind \"" + std::string(line[k]) + "\"");
    const TypeDef& type = *_read.types.back();
    AttrDef def{std::string(line[k + 1]), kind, list};
    // A name no type of this file declared before needs no look at this file's types.
    if (!_declared.Insert(line[k + 1], true).second) {
      for (const AttrDef& a : _attributes)
        if (a.name == def.name) Fail(line.number, "attribute \"" + def.name + "\" declared twice");
      for (const TypeDef* super : _ownSupers) CheckSameKind(line, type, def, *super);
    }
    for (const TypeDef* super : _readSupers) CheckSameKind(line, type, def, *super);
    _attributes.push_back(std::move(def));
  }

  // A super type that declares the attribute too must give it the same kind.
  void CheckSameKind(const Line& line, const TypeDef& type, const AttrDef& def, const TypeDef& super) const {
    for (const AttrDef& a : super.attributes)
      if (a.name == def.name && (a.kind != def.kind || a.list != def.list))
        Fail(line.number, "attribute \"" + def.name + "\" of " + type.name + " is \"" + KindText(def.kind, def.list) +
                              "\" but \"" + KindText(a.kind, a.list) + "\" in its super type " + super.name);
  }

  // The last type's attributes, gathered while its lines come: one block for the type.
  void CloseType() {
    if (_read.types.empty() || _attributes.empty()) return;
    _read.types.back()->attributes.assign(std::make_move_iterator(_attributes.begin()),
                                          std::make_move_iterator(_attributes.end()));
    _attributes.clear();
  }

  void StartUpStep(const Line& line) {
    if (line.count != 2) Fail(line.number, "\"startup\" takes one type name");
    _startUps.emplace_back(line[1], line.number);
  }

  // This file's types, then those read before it; `own` tells which.
  const TypeDef* Declared(std::string_view name, bool* own = nullptr) const {
    const auto* mine = _read.typeIndex.Find(name);
    if (own) *own = mine != nullptr;
    return mine ? *mine : _request.FindType(name);
  }

  std::string Where(int number) const { return _file + ":" + std::to_string(number) + ": "; }
  [[noreturn]] void Fail(int number, const std::string& what) const { Raise("CatalogSyntax", Where(number) + what); }

  Request& _request;
  const std::string _file;
  FileRead _read;
  // The last type's super types, nearest first: of this file, and read before it.
  std::vector<const TypeDef*> _ownSupers, _readSupers;
  std::vector<AttrDef> _attributes;                         // of the last type, until it closes
  NameTable<bool> _declared;                                // every attribute name of this file (views of its text)
  std::vector<std::pair<std::string_view, int>> _startUps;  // with their lines
  int _lastLine = 0;
};

const CatalogDef* Request::Load(std::string_view fileName) {
  if (const CatalogDef* done = FindFile(fileName)) return done;
  if (!SafeFileName(fileName)) Raise("CatalogRefused", "catalog file name refused: \"" + Shown(fileName) + "\"");
  for (const std::string& f : _reading)
    if (f == fileName) Raise("CatalogCycle", f + ": catalog uses itself through \"uses\"");
  const Text text = FindAndRead(_directories, fileName);

  _reading.emplace_back(fileName);
  struct Done {
    std::vector<std::string>& reading;
    ~Done() { reading.pop_back(); }
  } done{_reading};
  FileParser parser(*this, fileName);
  parser.Parse(text.View());
  _files.push_back(parser.Finish());
  return _files.back().catalog.get();
}

void Request::Commit() {
  for (FileRead& file : _files) {
    for (auto& t : file.types) {
      std::string name = t->name;
      TypeDef& def = *_set.types.emplace(std::move(name), std::move(t)).first->second;
      // Its super type came before it, in this request or in a catalog of the set read earlier;
      // its layout waits for its first object.
      if (!def.super.empty())
        if (auto super = _set.types.find(def.super); super != _set.types.end()) def.superDef = super->second.get();
    }
    CatalogDef* catalog = file.catalog.get();
    _set.byName.emplace(catalog->name, catalog);
    _set.byFile.emplace(catalog->file, std::move(file.catalog));
  }
  _files.clear();
}

}  // namespace

const CatalogDef* ReadCatalog(CatalogSet& set, const std::vector<std::string>& directories, std::string_view fileName) {
  if (auto it = set.byFile.find(fileName); it != set.byFile.end()) return it->second.get();
  Request request(set, directories);
  const CatalogDef* catalog = request.Load(fileName);
  request.Commit();
  return catalog;
}

}  // namespace vykspec

const char* VYKAttrKindName(VYKAttrKind kind) {
  for (const auto& k : vykspec::kKinds)
    if (k.kind == kind) return k.name.data();
  return nullptr;
}

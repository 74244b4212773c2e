#include "cli/InputList.h"

#include <system_error>

#include "cli/FolderWalk.h"
#include "platform/files/ByteSource.h"

namespace quillet {
namespace {

Input StandardInput() {
  Input input;
  input.standardInput = true;
  input.name = PlainName("standard input");
  return input;
}

Input FileInput(const std::filesystem::path& path) {
  Input input;
  input.path = path;
  input.name = OutputNameOf(path.native());
  return input;
}

// The names in the file of names, each ended by a NUL or by a line feed (the last one may lack
// it), empty lines of the latter left out.
std::vector<std::string> NamesListed(const DumpOptions& options) {
  const bool standardInput = *options.namesFrom == "-";
  ByteSource source =
      standardInput ? ByteSource::StandardInput() : ByteSource::Open(*options.namesFrom);
  std::string text;
  std::uint8_t block[1 << 16];
  while (const std::size_t got = source.Read(block, sizeof block)) {
    text.append(reinterpret_cast<const char*>(block), got);
  }
  const char end = options.namesEndInNul ? '\0' : '\n';
  std::vector<std::string> names;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t stop = std::min(text.find(end, start), text.size());
    if (stop > start || options.namesEndInNul) names.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return names;
}

// A name from a list: what it names, or why it names nothing, as wc and du say it.
Input ListedInput(const std::string& name, const DumpOptions& options) {
  Input input = FileInput(name);
  if (name.empty()) {
    input.name = OutputNameOf(options.namesFrom->native());
    input.failure = "a name in it is empty";
  } else if (name == "-" && *options.namesFrom == "-") {
    input.failure = "standard input holds the names, not a file to read";
  }
  return input;
}

// `input`, or with --recursive, when it is a folder, the files in it.
void AddInput(Input input, const DumpOptions& options, std::vector<Input>& inputs) {
  std::error_code ignored;
  const bool folder = options.recursive && !input.standardInput && input.failure.empty() &&
                      std::filesystem::is_directory(input.path, ignored);
  if (folder && !ExcludedName(input.path.native(), options.excludedDirs, true)) {
    WalkFolder(input.path, options.excluded, options.excludedDirs,
               [&](const std::filesystem::path& path, const std::string& failure) {
                 inputs.push_back(FileInput(path));
                 inputs.back().failure = failure;
               });
  } else if (!folder &&
             (input.standardInput || !ExcludedName(input.path.native(), options.excluded, true))) {
    inputs.push_back(std::move(input));
  }
}

}  // namespace

std::vector<Input> InputsOf(const DumpOptions& options) {
  std::vector<Input> inputs;
  if (options.namesFrom) {
    for (const std::string& name : NamesListed(options)) {
      AddInput(ListedInput(name, options), options, inputs);
    }
    return inputs;
  }
  // grep -r without a name reads the working folder, its files named from there.
  if (options.files.empty()) {
    AddInput(options.recursive ? FileInput(".") : StandardInput(), options, inputs);
    for (Input& input : inputs) {
      if (input.path.native().starts_with("./")) input = FileInput(input.path.native().substr(2));
    }
    return inputs;
  }
  for (const std::filesystem::path& file : options.files) {
    Input input = file == "-" ? StandardInput() : FileInput(file);
    input.meantAsKinds =
        options.task == DumpTask::kCheck && !input.standardInput && NamesKinds(file.native());
    AddInput(std::move(input), options, inputs);
  }
  return inputs;
}

std::string InputFailure(const Input& input, const std::string& reason) {
  std::error_code ignored;
  if (input.meantAsKinds && !std::filesystem::exists(input.path, ignored)) {
    return "quillet-dump: no such file '" + input.name.shown +
           "' (did you mean --check=" + input.name.shown + "?)\n";
  }
  return "quillet-dump: " + input.name.shown + ": " + reason + "\n";
}

std::string PassedByNote(const Input& input) {
  return "quillet-dump: " + input.name.shown +
         ": binary file passed by (--binary-files=text reads it)\n";
}

}  // namespace quillet

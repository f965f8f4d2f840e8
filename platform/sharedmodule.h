#pragma once

#include <string>

namespace quillmend {

// A shared module of the program's own, opened with the system's dynamic loader (dlopen) and
// closed again when this goes. Its symbols stay its own (RTLD_LOCAL): they neither replace nor
// are replaced by the program's. Throws EFileError when the module cannot be opened.
class TSharedModule {
public:
    explicit TSharedModule(const std::string& path);
    ~TSharedModule();
    TSharedModule(const TSharedModule&) = delete;
    TSharedModule& operator=(const TSharedModule&) = delete;

    // The address of the module's symbol name. Throws EFileError when the module has none.
    void* Symbol(const char* name) const;

private:
    std::string FPath;
    void* FHandle = nullptr;
};

} // namespace quillmend

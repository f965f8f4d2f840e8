#include "platform/sharedmodule.h"

#include "platform/fileerror.h"

#include <dlfcn.h>

namespace quillmend {

namespace {

std::string LoaderReason()
{
    const char* reason = ::dlerror();
    return reason ? reason : "The system gave no reason.";
}

} // namespace

TSharedModule::TSharedModule(const std::string& path)
    : FPath(path)
    // RTLD_NOW: a module that misses a library fails here, not at its first call.
    , FHandle(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!FHandle)
        throw EFileError("Cannot load the program's module", path, LoaderReason());
}

TSharedModule::~TSharedModule()
{
    ::dlclose(FHandle);
}

void* TSharedModule::Symbol(const char* name) const
{
    ::dlerror();
    void* address = ::dlsym(FHandle, name);
    if (!address)
        throw EFileError("Cannot find " + std::string(name) + " in the program's module", FPath, LoaderReason());
    return address;
}

} // namespace quillmend

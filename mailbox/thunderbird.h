#pragma once

#include "mailbox/Globals.h"
#include "mailbox/emailparser.h"

#include <string>

// The one entry the windows use to index a mail file.
class TThunderbirdfile {
public:
    TEmailArray LoadEmails(const std::string& FileName, IScanProgress* Progress = nullptr) const;
};

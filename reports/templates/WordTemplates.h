#pragma once
// The report templates embedded in the program, one complete .dotx each, stored under the
// upper-case template name.

#include <optional>
#include <string>

namespace reports {

// The bytes of the template of that name, found without regard to case; nothing when the
// program holds no such template.
std::optional<std::string> WordTemplateResource(const std::string &TemplateName);

} // namespace reports

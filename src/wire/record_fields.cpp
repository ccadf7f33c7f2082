/*
 * Joins a list of field texts into a record and splits one back, placing the separator between the
 * fields or after each one, as the RecordFormat says. Splitting checks only the field count and,
 * for AfterEach, the trailing separator.
 */
#include "record_fields.h"

#include "split.h"

namespace skua {

std::string JoinFields(std::span<const std::string> fields, const RecordFormat& format) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // With Between, "A" and "B" give "A||B"; with AfterEach they give "A||B||". An empty list
        // gives "" either way.
        if (i > 0 && format.place == SeparatorPlace::Between) record += format.separator;
        record += fields[i];
        if (format.place == SeparatorPlace::AfterEach) record += format.separator;
    }
    return record;
}

Result<std::vector<std::string_view>> SplitFields(std::string_view record, const RecordFormat& format) {
    std::vector<std::string_view> fields = SplitAll(record, format.separator);
    if (format.place == SeparatorPlace::AfterEach) {
        // A sound record splits into its fields and the empty piece after the last separator.
        if (!fields.back().empty()) return Failure{"does not end with \"" + std::string(format.separator) + "\""};
        fields.pop_back();
    }
    if (fields.size() != format.fields.size())
        return Failure{"has " + std::to_string(fields.size()) + " fields instead of " +
                       std::to_string(format.fields.size())};
    return fields;
}

}  // namespace skua

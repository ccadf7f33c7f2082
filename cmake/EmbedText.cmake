# Writes a C++ source that returns the text of a file as a std::string_view, so the
# program carries the file's data built in.
#   cmake -DINPUT=<file> -DOUTPUT=<source> -DHEADER=<header to include> -DFUNCTION=<name> -P EmbedText.cmake
file(READ "${INPUT}" content)
string(FIND "${content}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw string delimiter")
endif()
file(WRITE "${OUTPUT}"
  "// Generated from ${INPUT}; do not edit.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace skua {\n\n"
  "std::string_view ${FUNCTION}() {\n"
  "    static constexpr char text[] = R\"embedded(${content})embedded\";\n"
  "    return {text, sizeof text - 1};\n"
  "}\n\n"
  "}  // namespace skua\n")

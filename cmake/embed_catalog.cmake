# cmake -DLANGUAGE=en -DMO=en.mo -DOUT=en_catalog.cpp -P embed_catalog.cmake
# Writes a source file holding the compiled catalog MO as bytes, registered as the translation into LANGUAGE.
file(READ "${MO}" bytes HEX)
# Names of its own, so that catalogs built together in one unit do not clash.
string(MAKE_C_IDENTIFIER "${LANGUAGE}" name)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
# Sixteen to a line (CMake's expressions have no counted repeats).
string(REPEAT "0x..," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUT}.new" "// Made from po/${LANGUAGE}.po by cmake/embed_catalog.cmake at build time.
#include <cstdint>

#include \"platform/i18n/translations.h\"

namespace {

const uint8_t kCatalog_${name}[] = {
    ${bytes}};

[[maybe_unused]] const bool kRegistered_${name} =
    (tank::i18n::Translations::Register(\"${LANGUAGE}\", kCatalog_${name}), true);

}  // namespace
")
file(RENAME "${OUT}.new" "${OUT}")

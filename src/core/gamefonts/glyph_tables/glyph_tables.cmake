# Turns the character-to-glyph tables (.tsv) into the source file of quorvane_core that holds them.
# cmake -DTABLES=<folder> -DTEMPLATE=<glyph_table_data.cpp.in> -DOUTPUT=<.cpp> -P glyph_tables.cmake

# The entries of one table as C++ initialisers "{ 0x0041, 0 }, ...", in the table's order.
function(glyph_table_entries file variable)
  file(READ ${file} text)
  # Only the glyph and the code point of each row; the character column may hold any sign.
  string(REGEX REPLACE "([0-9]+)\t[^\t\n]*\tU\\+([0-9A-F]+)[^\n]*" "\\1:\\2" text "${text}")
  string(REGEX MATCHALL "[0-9]+:[0-9A-F]+" rows "${text}")
  set(entries "")
  foreach(row IN LISTS rows)
    string(REPLACE ":" ";" fields ${row})
    list(GET fields 0 glyph)
    list(GET fields 1 codepoint)
    string(APPEND entries "{ 0x${codepoint}, ${glyph} },\n")
  endforeach()
  set(${variable} "${entries}" PARENT_SCOPE)
endfunction()

glyph_table_entries(${TABLES}/eng.tsv ENGLISH_ENTRIES)
glyph_table_entries(${TABLES}/fr.tsv FRENCH_ENTRIES)
glyph_table_entries(${TABLES}/rus.tsv RUSSIAN_ENTRIES)
glyph_table_entries(${TABLES}/rus-gold.tsv RUSSIAN_GOLD_ENTRIES)
glyph_table_entries(${TABLES}/chs.tsv CHINESE_ENTRIES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)

# The reference of the figure language, docs/figure-language.md, is made from
# the phrase tables, the construction catalogue and data/reference_langage.tsv
# by km32_langref. It is committed; the target reference_langage writes it
# again, and a test (tests/reference) fails when it is not current.
add_executable(km32_langref ${CMAKE_SOURCE_DIR}/tools/langref/langref.cpp)
add_custom_target(
  reference_langage
  COMMAND km32_langref ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/docs/figure-language.md
  DEPENDS km32_langref
  COMMENT "Writing docs/figure-language.md"
  VERBATIM)

# What `cmake --graphviz=FILE` draws (README, "Where things are"): the program and its libraries,
# one a layer, and how they link; not Qt, the system's libraries, the tools, the tests or the
# benchmarks.
set(GRAPHVIZ_GRAPH_NAME "Kwerdal layers")
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^Qt6?::" "_resources_" "^kwerdal-" "^tst_" "^fuzz_"
  "^kwerdal_(import|contentmeasures|testsupport|guitestsupport|benchsupport)$")

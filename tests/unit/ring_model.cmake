korv_add_unit_test(ring_model_tests SOURCES keyfile_test.cpp keytable_test.cpp ringgeometry_test.cpp shippedkeys_test.cpp
    typingtarget_test.cpp LIBS korv_ring)

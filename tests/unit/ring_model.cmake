korv_add_unit_test(ring_model_tests SOURCES keyfile_test.cpp keytable_test.cpp ringgeometry_test.cpp shippedkeys_test.cpp LIBS korv_ring)
# The typing target takes the foreground, which a window shown by another test meanwhile would take.
korv_add_unit_test(typingtarget_tests SOURCES typingtarget_test.cpp LIBS korv_ring PROPERTIES RUN_SERIAL TRUE)

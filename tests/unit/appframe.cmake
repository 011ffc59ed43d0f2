korv_add_unit_test(appframe_tests
    SOURCES cstring_test.cpp messagemap_test.cpp dialog_test.cpp fixtures/appframe_dialog.rc
    LIBS appframe)
korv_add_unit_test(propertysheet_tests
    SOURCES propertysheet_test.cpp fixtures/propertysheet_pages.rc
    LIBS treepropsheet)

# Copies assets/ into the program folder; help/ holds sources of the help file, not program files.
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
list(REMOVE_ITEM entries help .keep)
foreach(entry ${entries})
    file(COPY ${SOURCE}/${entry} DESTINATION ${DEST})
endforeach()

# Puts fresh copies of the .tarvo fixtures in the folders the ARCHIVE runs
# use as their temporary folder: cmake -DDOSSIER=... -DSOURCE=... -P this.
file(REMOVE_RECURSE ${DOSSIER})
file(MAKE_DIRECTORY ${DOSSIER}/ecrite ${DOSSIER}/table)
file(COPY ${SOURCE}/ecrite.tarvo DESTINATION ${DOSSIER}/ecrite)
file(COPY ${SOURCE}/table.tarvo ${SOURCE}/coupee.tarvo DESTINATION ${DOSSIER}/table)

# kest_fix_tree(DIR): the modes every folder and file under DIR gets whatever
# the umask said, folders and programs 0755, everything else 0644, and every
# time CPACK_KEST_SOURCE_DATE_EPOCH. Used by the CPack scripts.
function(kest_fix_tree dir)
    execute_process(COMMAND find ${dir} -type d -exec chmod 0755 {} +
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find ${dir} -type f -perm -u+x -exec chmod 0755 {} +
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find ${dir} -type f ! -perm -u+x -exec chmod 0644 {} +
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND find ${dir} -exec touch -h -d @${CPACK_KEST_SOURCE_DATE_EPOCH} {} +
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

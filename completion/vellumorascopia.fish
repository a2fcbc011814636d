# fish completion for vellumorascopia: its options, the values of --color,
# and the entries by number and by name.  The entries come from the
# program's own --list, so that they never go stale; a name is offered as
# the program takes it most simply, in lower case without blanks, ' and &.

# Whether an entry or another request is already on the line; --color goes
# with any of them.
function __vellumorascopia_asked
    for word in (commandline -opc)[2..-1]
        string match -qr -- '^--colou?r(=.*)?$' $word; or return 0
    end
    return 1
end

function __vellumorascopia_entries
    set -l program (commandline -opc)[1]
    # "3  Horse": the number, two spaces, the name as the menu shows it.
    command $program --color=never --list 2>/dev/null | while read -l line
        set -l entry (string split -m 1 '  ' -- $line)
        printf '%s\t%s\n' $entry[1] $entry[2]
        printf '%s\t%s\n' (string lower -- $entry[2] | string replace -ra "[ '&]" '') $entry[2]
    end
end

complete -c vellumorascopia -f
complete -c vellumorascopia -n 'not __vellumorascopia_asked' -a '(__vellumorascopia_entries)'
complete -c vellumorascopia -n 'not __vellumorascopia_asked' -s r -l random -d 'Draw an entry chosen at random'
complete -c vellumorascopia -n 'not __vellumorascopia_asked' -l list -d 'List the entries'
complete -c vellumorascopia -n 'not __vellumorascopia_asked' -s h -l help -d 'Show the help'
complete -c vellumorascopia -n 'not __vellumorascopia_asked' -s V -l version -d 'Show the version'
complete -c vellumorascopia -l color -l colour -a 'auto always never' -d 'When to colour the text'

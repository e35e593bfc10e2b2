// The help text of the lab command.
#include "zv_ToolLab.h"

// Returns the lab command's help, printed by zv_ToolLab on --help or -h once the whole command
// line parses. The ranges it states match the checks in parseOptions and Laboratory::thaw, the CSV
// order matches Laboratory::run, and the exit statuses match zv_ToolLab and runScript. A change to
// any of those needs a matching edit here, and the reverse.
std::string zv_ToolLabHelp()
{
    // A raw string, so quotes and backslashes appear as typed: \r, \t and \x1B are printed as
    // those backslash sequences, not as control characters. The text begins at "Usage" with no
    // blank line before it and ends with a newline. The sample count, the sample volume and a
    // run's half hour are written here as fixed text, not read from the constants the session
    // uses, so they have to be kept in step by hand. The option descriptions are aligned with
    // blanks at a fixed column, and a longer option name needs the column moved for every line.
    return R"(Usage: zymvera-tool lab --enzyme REF [--script FILE] [--seed S] [--noise-seed N]
                        [--verbose]

Runs Zymvera's laboratory without a window: the same checks of the conditions, the same
measurement noise and the same accidents as the program, on the enzyme named by its
reference number. Teachers use it to prepare demonstration data: rates that behave as a
student's would, for an enzyme whose constants they know.

Options:
  --enzyme REF    the enzyme's reference number, as its information panel shows it, e.g.
                  DH/37-141-102: the group code (PR protease, DH dehydrogenase, HY hydratase,
                  DC decarboxylase, PH phosphatase), a slash, the Kn and Vn table indices
                  (0-9), a hyphen, the Ka and Kb indices (0-4) and the group's digit (0-4),
                  a hyphen, m and n (0 or 1: whether the acidic and the basic group act on the
                  maximal rate) and the kind of inhibition p (0 on binding, 1 on rate, 2 both).
  --script FILE   read the script from FILE instead of standard input.
  --seed S        draw the accidents from a source seeded with the whole number S (0 to
                  18446744073709551615): the same script with the same seed gives the same
                  runs, accidents included, on every machine. The measurement noise then
                  always starts as --noise-seed -1 starts it.
  --noise-seed N  start the measurement noise from the seed N (-2147483648 to -1) instead
                  of a fresh one: -1 gives the sequence of the generator's definition,
                  deviate for deviate, to check the rates against a model of your own.
                  Without it or --seed, every invocation has noise of its own, as every
                  start of the program has.
  --verbose       also print, on standard error, every other message the program shows
                  (the morning's planning, lunch, tea, accidents...).
  --help          this text.

Script lines (blank lines and lines beginning with # are ignored):
  thaw N          go home and begin the next day, thawing N of the frozen samples of 500 µL
                  (a session has 6; N from 1 to the number left, or 0 when none is left).
                  The first thaw begins day 1; runs before it are refused. Whatever was left
                  of the day's solution is lost.
  run VOL PH S I  one run with these four entry texts, read exactly as the bench window reads
                  what is typed: volume of enzyme solution (µL), pH, substrate and inhibitor
                  (mM). Put a text that is empty or holds blanks in double quotes ("").

Output:
  Every recorded run prints one line of CSV on standard output:
      n,vol,pH,S,I,v
  the run number, the conditions as read and the rate in µmol/min, or its outcome code:
  -20 too fast, 0 too slow, -1 accident. A refused run prints the program's message on
  standard error, each of its lines after the number of its script line; it uses no
  solution, no noise, no time and no run number. A script may begin with a UTF-8 byte-order
  mark and end its lines with CR LF; control characters quoted in a message are written out
  (\r, \t, \x1B).

The working day:
  A run with a measured rate costs half an hour of the laboratory clock, as in the program
  (a run that ends in an outcome code costs nothing), so lunch, tea and the evening come
  round and accidents become likelier as the day goes on. Every question of the day is
  answered Yes: the student works late after tea, goes on working at 20:00, and, sent home
  at midnight, goes in again; a day that begins that way thaws one sample (the new-day
  panel accepted as it stands), and a note on standard error says so.

The measurement noise starts afresh with every invocation, as with every start of the
program, so the same script gives the same rates. The accident draws are random unless
--seed is given; with it, a demonstration script repeats exactly.

Exit status: 0 done, 1 a wrong script line or an unreadable script (stops there) or runs
that could not be written, 2 wrong usage or a malformed reference number.
)";
}

/*
 * Turns the faults and meanings found when reading typed or printed resistance text into one-line
 * messages. TypedFaultMessage passes value faults to ValueFaultMessage. PrintedFaultMessage puts
 * the quoted word before TypedFaultMessage. MeaningName and MeaningLine label a meaning and state
 * its resistance and tolerance. Where the fault allows it, a message ends with a hint of what to
 * write instead.
 */
#include "colour_code/typed_wording.h"

#include "colour_code/ascii.h"
#include "colour_code/value_text.h"
#include "colour_code/wording.h"

namespace colour_code {

Text ValueFaultMessage(const ValueFault& fault) {
  constexpr std::string_view WriteInstead = "write e.g. 4700, 4.7k, 4k7 or 4.7 k ohm";
  Text message;
  switch (fault.kind) {
    case ValueFault::TooLong:
      message += "longer than ";
      message.AppendNumber(static_cast<long long>(LongestValueText));
      return message + " characters; " + WriteInstead;
    case ValueFault::Negative:
      message += "a resistance cannot be negative; ";
      // When the fault carries a suggested spelling, it replaces the general examples.
      if (fault.instead.Empty()) return message + WriteInstead;
      return message + "write " + fault.instead;
    case ValueFault::Comma:
      message +=
          "a comma may be a decimal point or a thousands separator and is not guessed at; "
          "write ";
      if (fault.instead.Empty()) return message + "e.g. 4.7k or 4k7";
      return message + fault.instead;
    case ValueFault::NoNumber:
      // An offset at or past the end means the text ran out before any number. Otherwise the text
      // from the offset on is quoted, and AppendQuoted shortens it when it is long.
      if (fault.at >= fault.text.size()) return message + "no number; " + WriteInstead;
      message += "no number before ";
      AppendQuoted(message, ascii::From(fault.text, fault.at));
      return message + "; " + WriteInstead;
    case ValueFault::Milli:
      message += "\"m\" would mean milli-ohm; write ";
      if (fault.instead.Empty()) return message + "M for mega-ohm";
      return message + fault.instead + " for mega-ohm";
    case ValueFault::Unexpected:
      message += "unexpected ";
      AppendQuoted(message, ascii::From(fault.text, fault.at));
      return message +
             "; units are k, M, G and R, then optionally ohm or the ohm sign: " + WriteInstead;
    case ValueFault::TooManyDigits:
      message += "more than ";
      message.AppendNumber(static_cast<long long>(Resistance::MaxDigits));
      return message + " significant digits; no resistor shows so many";
    case ValueFault::AboveLargest:
      return message + "above " + LargestValueText +
             ", the largest value of a colour code; write at most 999G";
  }
  // Reached only for a kind that none of the cases above covers, and the message is then empty.
  return message;
}

Text TypedFaultMessage(const TypedFault& fault) {
  Text message;
  switch (fault.kind) {
    case TypedFault::TooLong:
      message += "longer than ";
      message.AppendNumber(static_cast<long long>(LongestTypedText));
      return message + " characters; write e.g. 4700, 4.7k, 4k7, 4K7J or 4.7k 5%";
    case TypedFault::Tolerance:
      message += "tolerance ";
      AppendQuoted(message, fault.tolerance);
      return message + ": choose " + ToleranceChoices();
    case TypedFault::NoValueBeforeTolerance:
      return message + "no value before the tolerance; write e.g. 4.7k 5%";
    case TypedFault::ZeroWithTolerance:
      return message + "0 ohm, the zero-ohm link, has no tolerance; write 0";
    case TypedFault::Value: return ValueFaultMessage(fault.value);
  }
  return message;
}

std::string_view MeaningName(const TypedMeaning& meaning) {
  // A meaning read as a value, or one with no marking, is named "value", even when ReadTyped has
  // attached a matching marking to it.
  if (meaning.asValue || !meaning.marking) return "value";
  return MarkingKindName(meaning.marking->kind);
}

Text MeaningLine(const TypedMeaning& meaning) {
  Text line("Resistance: ");
  // Values and zero go through AppendResistance. A marking keeps its printed figures, so "4R70"
  // passes the figures 470 and exponent -2 as they stand.
  if (meaning.asValue || !meaning.marking || meaning.value.IsZero()) {
    AppendResistance(line, meaning.value);
  } else {
    // As printed: the figures kept, as the colour code keeps them.
    AppendCodeValue(line, meaning.marking->Figures(), meaning.marking->exponent);
  }
  if (meaning.tolerance) {
    line += ", ";
    line += ToleranceText(*meaning.tolerance);
  }
  return line;
}

Text ReadAsMarkingNote(std::string_view word, const TypedMeaning& value) {
  Text note;
  AppendQuoted(note, word);
  note += " is read as an SMD marking; for the value ";
  return AppendResistance(note, value.value);
}

Text PrintedFaultMessage(std::string_view word, const PrintedFault& fault) {
  Text text;
  AppendQuoted(text, word);
  // A word that reads only as a value gets no value fault. Any other fault puts the fault from
  // reading the word as a value after the word.
  if (fault.kind == PrintedFault::ValueOnly)
    return text += " is a value, not a colour or a marking";
  text += " is neither a colour nor an SMD marking; as a value: ";
  return text += TypedFaultMessage(fault.typed);
}

}  // namespace colour_code

#include "colour_code/typed_wording.h"

#include "colour_code/ascii.h"
#include "colour_code/value_text.h"
#include "colour_code/wording.h"

namespace colour_code {

std::string_view MeaningName(const TypedMeaning& meaning) {
  if (meaning.asValue || !meaning.marking) return "value";
  return MarkingKindName(meaning.marking->kind);
}

Text MeaningLine(const TypedMeaning& meaning) {
  Text line("Resistance: ");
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
  if (fault.kind == PrintedFault::ValueOnly)
    return text += " is a value, not a colour or a marking";
  text += " is neither a colour nor an SMD marking; as a value: ";
  return text += fault.valueError;
}

}  // namespace colour_code

// Reading a page aloud, as the editor's and the reader's buttons do it.
#pragma once

namespace ocx
{
class RichTextBox;
}

namespace tools::livres
{

// Pressed while the voice speaks: stops it. Otherwise hands the voice the
// selection (trimmed), or with none the text from the caret to the end,
// without waiting for it.
void lirehautvoix(ocx::RichTextBox& page);

} // namespace tools::livres

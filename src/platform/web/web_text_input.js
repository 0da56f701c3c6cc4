// The page side of typing: while one of the game's text fields is open, a real text box lies
// over it on the page, focused, so that a phone opens its keyboard and the browser does the
// typing, composing and pasting. What changes in the box is handed to the game frame by
// frame as typed characters ('\b' erases one, '\n' is Enter) and the text being composed; the
// game's field, which may refuse what does not fit, is what the box then holds. The box is
// invisible: the game draws the field. Closing the field blurs and hides it, which closes
// the keyboard. The wasm calls in through SlideLabWeb.textInput (see web_platform.cpp).
'use strict';

(function () {
  let box = null;  // made when a field first opens
  let open = false;
  let field = '';  // what the game's field holds, as far as this page knows
  let typed = '';  // for the game's next frame
  let composition = '';
  let composing = false;

  const wellFormed = (text) => (text.toWellFormed ? text.toWellFormed() : text);
  // Characters, not UTF-16 units: the game erases one character per '\b'.
  const characters = (text) => Array.from(text).length;

  // Hands the box's change since the last one to the game.
  function sync() {
    const value = box.value;
    let same = 0;
    while (same < field.length && same < value.length && field[same] === value[same]) ++same;
    // Never between the two halves of a surrogate pair.
    if (same > 0 && same < field.length && /[\uDC00-\uDFFF]/.test(field[same])) --same;
    typed += '\b'.repeat(characters(field.slice(same)));
    field = field.slice(0, same);
    if (composing) {
      // An input method may take back what was typed (a word it composes again): that is
      // erased above and shown as composed until it is typed once more.
      composition = value.slice(same);
    } else {
      typed += value.slice(same);
      field = value;
      composition = '';
    }
  }

  function make() {
    box = document.createElement('input');
    box.type = 'text';
    box.id = 'text-input';
    box.setAttribute('autocomplete', 'off');
    box.setAttribute('autocapitalize', 'sentences');
    box.setAttribute('enterkeyhint', 'send');
    box.setAttribute('aria-label', 'Message');
    // Over the canvas, where the field is drawn, taking the taps on it; nothing of it shows.
    // 16 px: a phone zooms into a smaller text box when it is focused.
    box.style.cssText = 'position:fixed;display:none;margin:0;padding:0;border:0;outline:none;' +
      'background:transparent;color:transparent;caret-color:transparent;font-size:16px;' +
      'opacity:0;z-index:1;-webkit-user-select:text;user-select:text;touch-action:manipulation;';
    box.addEventListener('input', sync);
    box.addEventListener('compositionstart', () => { composing = true; });
    box.addEventListener('compositionend', () => {
      composing = false;
      sync();
    });
    box.addEventListener('keydown', (event) => {
      // Escape is still the back key; every other key is the box's, Backspace included.
      if (event.key === 'Escape') return;
      event.stopPropagation();
      if (event.key === 'Enter' && !event.isComposing && event.keyCode !== 229) {
        event.preventDefault();
        sync();
        typed += '\n';
      }
    });
    document.body.appendChild(box);
    // A click elsewhere on the game (its buttons) leaves the keyboard where it is.
    document.getElementById('canvas').addEventListener('mousedown', (event) => {
      if (open) event.preventDefault();
    });
  }

  SlideLabWeb.textInput = {
    // The field at CSS pixels from the page's top-left corner, holding `text`.
    open(x, y, width, height, text) {
      if (!box) make();
      box.style.left = x + 'px';
      box.style.top = y + 'px';
      box.style.width = Math.max(1, width) + 'px';
      box.style.height = Math.max(1, height) + 'px';
      // Where the game kept less than was typed (its limit, bytes it replaced), the box
      // follows; a composition under way is left to finish, and is then measured against
      // what the game holds.
      if (!composing && box.value !== text) box.value = text;
      field = text;
      if (!open) {
        open = true;
        box.style.display = 'block';
        box.focus({ preventScroll: true });
      }
    },
    close() {
      if (!open) return;
      open = false;
      box.blur();
      box.style.display = 'none';
      box.value = '';
      field = typed = composition = '';
      composing = false;
    },
    // A lone surrogate (half a character) goes to the game as one U+FFFD.
    take() {
      const text = wellFormed(typed);
      typed = '';
      return text;
    },
    composition: () => wellFormed(composition),
    // For tests: the box that takes the keyboard, while a field is open.
    element: () => (open ? box : null),
  };
})();

#pragma once

namespace gravlin::TavrimoLocal {

/// The form posts back to the page's own address, query and all, so nothing from the request is written into it.
inline constexpr const char* kSignInPage = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Sign in to Tavrimo</title>
<style>
  * { box-sizing: border-box; }
  body { margin: 0; min-height: 100vh; display: grid; place-items: center; color: #f4f1ec;
         font: 17px/1.5 Inter, sans-serif; background: radial-gradient(circle at 50% 0, #43222a, #0e0f14 65%); }
  form { width: min(440px, 92vw); padding: 40px; border-radius: 18px; background: #181a22; }
  h1 { margin: 0; font: italic 900 44px/1.1 "Inter Display", Inter, sans-serif; }
  p { margin: 8px 0 28px; color: #a3a6b3; }
  small { display: block; margin-top: 22px; color: #7d8190; }
  input, button { width: 100%; margin-top: 8px; padding: 14px 16px; border-radius: 10px; font: inherit; }
  input { border: 2px solid #343847; outline: 0; color: inherit; background: #0e0f14; }
  input:focus { border-color: #ff5a1f; }
  button { margin-top: 20px; border: 0; font-weight: 700; color: #fff; background: #ff5a1f; cursor: pointer; }
  button[name=cancel] { margin-top: 10px; color: #a3a6b3; background: #262934; }
</style>
<form method="post">
  <h1>TAVRIMO</h1>
  <p>Gravlin would like to know who is driving.</p>
  <label>Driver name <input name="name" maxlength="24" required autofocus autocomplete="nickname"></label>
  <button>Sign in</button>
  <button name="cancel" value="1" formnovalidate>Cancel</button>
  <small>This is the local service. It has no passwords: the same name is the same driver.</small>
</form>
</html>
)";

}  // namespace gravlin::TavrimoLocal
